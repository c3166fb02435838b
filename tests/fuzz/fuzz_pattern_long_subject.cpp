// Runs PatternMatcher over long subjects (up to a megabyte) built from a few short texts, and
// fails every input on which one operation takes longer than a fixed limit of processor
// time. Its inputs stay short, so libFuzzer explores patterns and subject shapes quickly,
// while a cost that grows faster than the subject's length shows at once.
#include "long_subject.h"
#include "processor_time_limit.h"

#include "pattern/pattern_matcher.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

namespace {

using orvelle::fuzz::ProcessorTimeLimit;

constexpr std::size_t kMaxSubjectBytes = std::size_t{1} << 20;
constexpr std::size_t kMaxTextBytes = 256;

// Per operation. A search that spends the engine's whole step budget on a megabyte takes up to
// 7 s of processor time in this build (sanitizers and coverage); the limit leaves room for a
// slower machine, while a cost that grows with the square of the length gets far past it.
constexpr double kLimitSeconds = 20.0;

// The length field halves the megabyte up to 15 times (top four bits) and places the length in
// that halving's upper half (the other twelve), so lengths run from 16 bytes to a megabyte. Most
// inputs thus run fast enough for libFuzzer to explore, and one in five gets over 128 KB, long
// enough for a cost that grows with the square of the length to run over the limit.
std::size_t subjectLengthOf(std::uint16_t field) {
    const std::size_t halving = kMaxSubjectBytes >> (field >> 12U);
    return halving / 2 + halving * (field & 0x0FFFU) / 8192;
}

std::string describe(std::string_view pattern, std::size_t subjectBytes, unsigned settings) {
    return "pattern \"" + std::string(pattern) + "\", subject of " + std::to_string(subjectBytes) +
           " bytes, settings " + std::to_string(settings);
}

} // namespace

// Input: texts (pattern, piece, tail, separator, head, replacement) from the front, each ended
// by a backslash and one more character ("\\\\" is a backslash in a text); from the back the
// settings (case-sensitive, multiline, global), the subject length and the times the piece
// repeats before each separator (0: as often as fits).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const unsigned settings = input.ConsumeIntegral<std::uint8_t>() & 0x07U;
    const std::size_t subjectBytes = subjectLengthOf(input.ConsumeIntegral<std::uint16_t>());
    const std::size_t pieceRepeatsField = input.ConsumeIntegral<std::uint16_t>();
    const std::size_t pieceRepeats = pieceRepeatsField == 0 ? kMaxSubjectBytes : pieceRepeatsField;
    const std::string pattern = input.ConsumeRandomLengthString(kMaxTextBytes);
    const std::string piece = input.ConsumeRandomLengthString(kMaxTextBytes);
    const std::string tail = input.ConsumeRandomLengthString(kMaxTextBytes);
    const std::string separator = input.ConsumeRandomLengthString(kMaxTextBytes);
    const std::string head = input.ConsumeRandomLengthString(kMaxTextBytes);
    const std::string replacement = input.ConsumeRandomLengthString(kMaxTextBytes);

    const std::string subject =
        orvelle::fuzz::buildLongSubject({head, piece, pieceRepeats, separator, tail, subjectBytes});
    const std::string context = describe(pattern, subject.size(), settings);

    orvelle::pattern::PatternMatcher matcher;
    {
        const ProcessorTimeLimit limit(kLimitSeconds, "search", context);
        matcher.search(pattern, subject, (settings & 1U) != 0, (settings & 2U) != 0,
                       (settings & 4U) != 0);
    }
    {
        // The last match and its last group lie furthest into the subject.
        const ProcessorTimeLimit limit(kLimitSeconds, "reading the last match", context);
        const int count = matcher.matchCount();
        int position = 0;
        matcher.matchText(count, &position);
        matcher.subMatchText(count, matcher.subMatchCount(), &position);
    }
    {
        const ProcessorTimeLimit limit(kLimitSeconds, "replace", context);
        matcher.replace(replacement);
    }
    return 0;
}
