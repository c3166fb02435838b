/*
 * Shows the PeopleBook as a table model. reload reads the whole book and wraps each person in an
 * Entry that holds the root number, the note's first line and a collator sort key. It sorts the
 * entries by name and then builds shown_, the indices of the entries the filter lets through. A
 * row is a position in shown_, so each lookup goes from row to shown_ to entries_. Any change to
 * entries_ or to the filter must rebuild shown_ inside a begin/endResetModel pair, or rows would
 * point at stale entries.
 */
#include "book/people_list_model.h"

#include "book/book_texts.h"

#include <QLocale>

#include <algorithm>
#include <array>

namespace orvelle::book {

PeopleListModel::PeopleListModel(PeopleBook& book, QObject* parent)
    : QAbstractTableModel(parent), book_(book),
      collator_(QLocale(QLocale::Chinese, QLocale::China)) {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    collator_.setNumericMode(true);
}

// The derived columns and the sort key are worked out once here, so data() and sorting do no
// collating or chart work for each row.
PeopleListModel::Entry PeopleListModel::entryFor(Person person) const {
    QString rootNumber = rootNumberOf(person.birthday);
    QString noteLine = firstLineOf(person.note);
    QCollatorSortKey key = collator_.sortKey(person.name);
    return Entry{std::move(person), std::move(rootNumber), std::move(noteLine), std::move(key)};
}

// The model is rebuilt from whatever people() filled, even when it reports a fault. The fault is
// returned only after the reset.
Fault PeopleListModel::reload() {
    std::vector<Person> people;
    Fault fault = book_.people(people);
    beginResetModel();
    entries_.clear();
    entries_.reserve(people.size());
    for (Person& person : people) {
        entries_.push_back(entryFor(std::move(person)));
    }
    sortEntries();
    applyFilter();
    endResetModel();
    return fault;
}

void PeopleListModel::sortEntries() {
    // Same names keep the order of their birthdays.
    std::ranges::sort(entries_, [](const Entry& a, const Entry& b) {
        const int order = a.sortKey.compare(b.sortKey);
        // Birthdays are YYYYMMDD strings, so comparing them as text orders same-named people by
        // date.
        return order != 0 ? order < 0 : a.person.birthday < b.person.birthday;
    });
}

bool PeopleListModel::matches(const Entry& entry) const {
    return entry.person.name.contains(filter_, Qt::CaseInsensitive) ||
           entry.person.birthday.contains(filter_) ||
           entry.person.note.contains(filter_, Qt::CaseInsensitive);
}

void PeopleListModel::applyFilter() {
    shown_.clear();
    shown_.reserve(entries_.size());
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
        // An empty filter lets every entry through without calling matches.
        if (filter_.isEmpty() || matches(entries_[static_cast<std::size_t>(i)])) {
            shown_.push_back(i);
        }
    }
}

void PeopleListModel::setFilter(const QString& text) {
    const QString trimmed = text.trimmed();
    // The filter is compared after trimming. Retyping the same text, or adding spaces around it,
    // causes no reset.
    if (trimmed == filter_) {
        return;
    }
    beginResetModel();
    filter_ = trimmed;
    applyFilter();
    endResetModel();
}

const Person& PeopleListModel::personAt(int row) const {
    // at() throws std::out_of_range for a row outside shown_ instead of reading past its end.
    return entries_.at(static_cast<std::size_t>(shown_.at(static_cast<std::size_t>(row)))).person;
}

std::optional<int> PeopleListModel::rowOf(qint64 id) const {
    const auto found = std::ranges::find_if(shown_, [this, id](int i) {
        return entries_[static_cast<std::size_t>(i)].person.id == id;
    });
    if (found == shown_.end()) {
        return std::nullopt;
    }
    // The answer is a position in shown_, which is a view row, not an index into entries_.
    return static_cast<int>(found - shown_.begin());
}

int PeopleListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int PeopleListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PeopleListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Entry& entry =
        entries_[static_cast<std::size_t>(shown_[static_cast<std::size_t>(index.row())])];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case NameColumn:
            return entry.person.name;
        case BirthdayColumn:
            return entry.person.birthday;
        case RootNumberColumn:
            return entry.rootNumber;
        case NoteColumn:
            return entry.noteLine;
        default:
            return {};
        }
    }
    if (role == Qt::EditRole) {
        // The note column edits the whole note, not the first line it displays. Other columns edit
        // what they show.
        return index.column() == NoteColumn ? entry.person.note : data(index, Qt::DisplayRole);
    }
    if (role == Qt::AccessibleTextRole) {
        const QVariant shown = data(index, Qt::DisplayRole);
        return shown.toString().isEmpty() ? text::kNoNote : shown;
    }
    // The tooltip is the only place the whole note appears, since the cell shows just its first
    // line.
    if (role == Qt::ToolTipRole && index.column() == NoteColumn && !entry.person.note.isEmpty()) {
        return entry.person.note;
    }
    return {};
}

QVariant PeopleListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    static const std::array<QString, ColumnCount> titles = {
        text::kColumnName, text::kColumnBirthday, text::kColumnRootNumber, text::kColumnNote};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < ColumnCount) {
        return titles[static_cast<std::size_t>(section)];
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags PeopleListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.column() == NameColumn || index.column() == NoteColumn) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

bool PeopleListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount()) {
        return false;
    }
    Entry& entry =
        entries_[static_cast<std::size_t>(shown_[static_cast<std::size_t>(index.row())])];
    const bool name = index.column() == NameColumn;
    if (!name && index.column() != NoteColumn) {
        return false;
    }
    const QString newName = name ? value.toString() : entry.person.name;
    const QString newNote = name ? entry.person.note : value.toString();
    // Only the name is tidied before comparing. An edit that merely adds spaces around the name
    // counts as done without writing anything.
    if (tidyName(newName) == entry.person.name && newNote == entry.person.note) {
        return true;
    }
    const SaveResult result = book_.change(entry.person.id, newName, newNote);
    if (result.status != SaveStatus::Saved) {
        // Returning false leaves the old value in the view. The reason reaches the user only
        // through the signal.
        emit editRefused(result.message);
        return false;
    }
    Person changed = entry.person;
    changed.name = tidyName(newName);
    changed.note = newNote;
    // The change time is set here rather than read back from the book, so it can differ slightly
    // from the stored one.
    changed.changed = QDateTime::currentDateTimeUtc();
    // A new name may move the person; the rest of the list stays as it is.
    beginResetModel();
    // The entry is replaced before sorting, while the reference still points at it. Sorting may
    // move it elsewhere.
    entry = entryFor(std::move(changed));
    sortEntries();
    applyFilter();
    endResetModel();
    return true;
}

} // namespace orvelle::book
