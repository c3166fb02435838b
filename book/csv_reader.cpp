/*
 * Splits decoded CSV text into records in a single forward pass over a QStringView. CsvScanner
 * keeps a read position and the current line number. records() skips empty lines and calls
 * record(). record() reads one field at a time until a line break or the end, using quotedField
 * when the field starts with a quote and plainField otherwise. The line number advances at line
 * breaks that end a record and, through countLines, at breaks inside quoted fields, so each record
 * knows the line it starts on. A field problem ends the record and skips to the next line.
 */
#include "book/csv_reader.h"

#include "book/book_texts.h"

namespace orvelle::book {
namespace {

bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\r';
}

class CsvScanner {
public:
    explicit CsvScanner(QStringView text) : text_(text) {}

    // An empty line yields no record, but a line holding only spaces is a record with one field.
    std::vector<CsvRecord> records() {
        std::vector<CsvRecord> out;
        while (at_ < text_.size()) {
            if (isLineBreak(text_[at_])) {
                skipLineBreak(); // an empty line
                continue;
            }
            out.push_back(record());
        }
        return out;
    }

private:
    // A record keeps the field being read when its problem is found. Without a problem, the
    // position is left at the end, at a line break or at a comma, so "a," followed by a line break
    // gives two fields, the second one empty.
    CsvRecord record() {
        CsvRecord record{.line = line_, .fields = {}, .problem = {}};
        for (;;) {
            const bool quoted = at_ < text_.size() && text_[at_] == u'"';
            QString field = quoted ? quotedField(record) : plainField(record);
            record.fields.push_back(std::move(field));
            if (!record.problem.isEmpty()) {
                skipRestOfLine();
                return record;
            }
            if (at_ >= text_.size()) {
                return record;
            }
            if (isLineBreak(text_[at_])) {
                skipLineBreak();
                return record;
            }
            ++at_; // the comma
        }
    }

    QString plainField(CsvRecord& record) {
        const qsizetype start = at_;
        while (at_ < text_.size() && text_[at_] != u',' && !isLineBreak(text_[at_])) {
            // The quote is flagged, but reading goes on to the field's end, and record then drops
            // the rest of the line.
            if (text_[at_] == u'"') {
                record.problem = text::kCsvStrayQuote;
            }
            ++at_;
        }
        return text_.sliced(start, at_ - start).toString();
    }

    QString quotedField(CsvRecord& record) {
        ++at_; // the opening quote
        QString field;
        for (;;) {
            // Jumps from quote to quote, and everything between them belongs to the field, line
            // breaks included. For "a""b",x the field is a"b: the piece a, the doubled quote adds
            // one quote, then the piece b and a closing quote followed by a comma.
            const qsizetype quote = text_.indexOf(u'"', at_);
            // With no closing quote, the rest of the text is swallowed, so every later line goes
            // into this one refused record.
            if (quote < 0) {
                countLines(text_.sliced(at_));
                at_ = text_.size();
                record.problem = text::kCsvUnclosedQuote;
                return field;
            }
            const QStringView piece = text_.sliced(at_, quote - at_);
            countLines(piece);
            field += piece;
            at_ = quote + 1;
            if (at_ < text_.size() && text_[at_] == u'"') {
                field += u'"';
                ++at_;
                continue;
            }
            // Any character other than a separator after the closing quote, as in "ab"c, marks the
            // record.
            if (at_ < text_.size() && text_[at_] != u',' && !isLineBreak(text_[at_])) {
                record.problem = text::kCsvStrayQuote;
            }
            return field;
        }
    }

    // Line breaks inside a quoted field, so later records know their line.
    void countLines(QStringView piece) {
        // A CR LF pair counts once: a CR counts only when no LF follows it within the piece. This
        // matches skipLineBreak.
        for (qsizetype i = 0; i < piece.size(); ++i) {
            if (piece[i] == u'\n' ||
                (piece[i] == u'\r' && (i + 1 >= piece.size() || piece[i + 1] != u'\n'))) {
                ++line_;
            }
        }
    }

    // A CR LF pair is stepped over as a single break, and a lone CR or LF also advances the line
    // by one.
    void skipLineBreak() {
        if (text_[at_] == u'\r' && at_ + 1 < text_.size() && text_[at_ + 1] == u'\n') {
            ++at_;
        }
        ++at_;
        ++line_;
    }

    void skipRestOfLine() {
        while (at_ < text_.size() && !isLineBreak(text_[at_])) {
            ++at_;
        }
        if (at_ < text_.size()) {
            skipLineBreak();
        }
    }

    QStringView text_;
    qsizetype at_ = 0;
    // Counts from 1, matching CsvRecord::line.
    int line_ = 1;
};

} // namespace

std::vector<CsvRecord> readCsv(QStringView text) {
    return CsvScanner(text).records();
}

} // namespace orvelle::book
