// Runs PatternMatcher over long subjects (up to a megabyte) built from a few short texts, and
// fails every input on which one operation takes longer than a fixed budget of processor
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
// The subject length comes in steps of this many bytes, so two bytes of input reach the
// megabyte.
constexpr std::size_t kSubjectLengthStep = kMaxSubjectBytes / 65536;
constexpr std::size_t kMaxTextBytes = 256;

constexpr double kLimitSeconds = 20.0;

std::string describe(std::string_view pattern, std::size_t subjectBytes, unsigned settings) {
    return "pattern \"" + std::string(pattern) + "\", subject of " + std::to_string(subjectBytes) +
           " bytes, settings " + std::to_string(settings);
}

} // namespace

// Input: texts (pattern, piece, tail, separator, head, replacement) from the front, each ended
// by a backslash and one more character ("\\\\" is a backslash in a text); from the back the
// settings (case-sensitive, multiline, global), the subject length in steps of 16 bytes and
// the times the piece repeats before each separator (0: as often as fits).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const unsigned settings = input.ConsumeIntegral<std::uint8_t>() & 0x07U;
    const std::size_t subjectBytes = input.ConsumeIntegral<std::uint16_t>() * kSubjectLengthStep;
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
