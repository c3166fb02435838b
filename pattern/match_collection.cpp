/*
 * Gives per-match and per-group access over one flat array of ranges and the subject that a
 * collection owns. Each Match is a view that slices groupCount + 1 ranges from that array and
 * reads text from the collection's subject, converted to UTF-8 only when asked.
 */
#include "pattern/match_collection.h"

#include "pattern/utf16.h"

namespace orvelle::pattern {

Match::Match(std::u16string_view subject, std::span<const CharacterRange> groups)
    : subject_(subject), groups_(groups) {}

std::string Match::value() const {
    return toUtf8(groupUnits(0));
}

int Match::firstIndex() const {
    return static_cast<int>(groups_.front().begin);
}

int Match::subMatchCount() const {
    return static_cast<int>(groups_.size()) - 1;
}

std::string Match::subMatch(int index) const {
    // Sub-match index 0 is group 1, since group 0 is the whole match.
    return index < 0 ? std::string() : toUtf8(groupUnits(index + 1));
}

int Match::subMatchIndex(int index) const {
    if (index < 0 || index >= subMatchCount()) {
        return -1;
    }
    const CharacterRange group = groups_[static_cast<std::size_t>(index) + 1];
    return group.participated() ? static_cast<int>(group.begin) : -1;
}

std::u16string_view Match::groupUnits(int group) const {
    if (group < 0 || static_cast<std::size_t>(group) >= groups_.size()) {
        return {};
    }
    const CharacterRange range = groups_[static_cast<std::size_t>(group)];
    // A range that ends before it begins yields empty text instead of a bad substring.
    if (!range.participated() || range.end < range.begin) {
        return {};
    }
    return subject_.substr(range.begin, range.end - range.begin);
}

// With two groups, nine ranges give three matches.
MatchCollection::MatchCollection(std::u16string subject, int groupCount,
                                 std::vector<CharacterRange> ranges)
    : subject_(std::move(subject)), groupCount_(groupCount),
      count_(static_cast<int>(ranges.size() / (static_cast<std::size_t>(groupCount) + 1))),
      ranges_(std::move(ranges)) {}

std::optional<Match> MatchCollection::item(int index) const {
    if (index < 0 || index >= count_) {
        return std::nullopt;
    }
    const std::size_t perMatch = static_cast<std::size_t>(groupCount_) + 1;
    // With two groups, match 1 takes ranges 3 to 5.
    return Match(subject_,
                 std::span(ranges_).subspan(static_cast<std::size_t>(index) * perMatch, perMatch));
}

} // namespace orvelle::pattern
