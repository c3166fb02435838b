#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvelle::pattern {

// Where a match or capture group lies in the subject, in UTF-16 units from 0.
struct CharacterRange {
    static constexpr std::uint32_t kUnset = UINT32_MAX;

    std::uint32_t begin = kUnset;
    std::uint32_t end = kUnset;

    // A capture group inside an alternative that was not taken has no range.
    bool participated() const { return begin != kUnset; }
};

// One match of a collection: its text and offset ("Value", "FirstIndex") and its capture
// groups ("SubMatches"). A view, valid while its collection lives.
class Match {
public:
    Match(std::u16string_view subject, std::span<const CharacterRange> groups);

    std::string value() const;
    int firstIndex() const;

    int subMatchCount() const;
    // Capture group `index` (from 0): its text, empty when there is no such group or it did
    // not take part.
    std::string subMatch(int index) const;
    // Offset of capture group `index`, -1 when there is no such group or it did not take part.
    int subMatchIndex(int index) const;

    // Group 0 is the whole match, 1 the first capture group; empty for a group that did not
    // take part or does not exist.
    std::u16string_view groupUnits(int group) const;
    CharacterRange range() const { return groups_.front(); }

private:
    std::u16string_view subject_;
    std::span<const CharacterRange> groups_;
};

// The result of running a pattern over a subject: the matches from left to right. It keeps
// the subject, so a match's text is read only when asked for.
class MatchCollection {
public:
    // `ranges` holds groupCount + 1 entries per match: the whole match, then each group.
    MatchCollection(std::u16string subject, int groupCount, std::vector<CharacterRange> ranges);

    int count() const { return count_; }
    int groupCount() const { return groupCount_; }
    // Match `index` (from 0), none when out of range.
    std::optional<Match> item(int index) const;
    std::u16string_view subject() const { return subject_; }

private:
    std::u16string subject_;
    int groupCount_;
    int count_;
    std::vector<CharacterRange> ranges_;
};

} // namespace orvelle::pattern
