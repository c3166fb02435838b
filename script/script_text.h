#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orvelle::script {

// A string literal of the sources and its Traditional form.
struct ScriptPair {
    std::string_view simplified;
    std::string_view traditional;
};

// Every pair the build made, sorted by the Simplified text.
std::span<const ScriptPair> scriptPairs();

// The Traditional form of a text the program's own sources hold in Simplified: a string
// literal of the user interface, the engine or the reference texts, or a text composed of such
// literals and characters that are alike in both scripts (digits, letters, punctuation).
//
// Each literal was converted whole at build time (tools/hant); a composed text is converted
// piece by piece, the longest literal first at every place. Characters that belong to no
// literal stay as they are, which a test of every window catches.
std::string toTraditional(std::string_view simplified);

} // namespace orvelle::script
