#pragma once

#include "book/people_book.h"
#include "book/person.h"

#include <QAbstractTableModel>
#include <QCollator>
#include <QCollatorSortKey>

#include <optional>
#include <vector>

namespace orvelle::book {

// The book as a list: name, birthday, root number and the note's first line, sorted by name
// in Chinese pinyin order and filtered by what the user types. Names and notes are edited in
// place; each edit is saved at once, and a refused or failed one is announced by editRefused.
class PeopleListModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NameColumn, BirthdayColumn, RootNumberColumn, NoteColumn, ColumnCount };

    explicit PeopleListModel(PeopleBook& book, QObject* parent = nullptr);

    // Reads the whole book again.
    Fault reload();
    // Keeps the people whose name, birthday or note holds the text (ignoring case); an empty
    // text keeps everyone.
    void setFilter(const QString& text);
    const QString& filter() const { return filter_; }

    // The person shown in the row.
    const Person& personAt(int row) const;
    // The row that shows the person, if the filter lets them through.
    std::optional<int> rowOf(qint64 id) const;
    int total() const { return static_cast<int>(entries_.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    void editRefused(const QString& message);

private:
    struct Entry {
        Person person;
        QString rootNumber;
        QString noteLine;
        QCollatorSortKey sortKey;
    };
    Entry entryFor(Person person) const;
    void sortEntries();
    void applyFilter();
    bool matches(const Entry& entry) const;

    PeopleBook& book_;
    QCollator collator_;
    std::vector<Entry> entries_;
    std::vector<int> shown_; // indices into entries_, in order
    QString filter_;
};

} // namespace orvelle::book
