#pragma once
// Warnings about bad input are given once per cause, however often the input is read: the text
// names the file and the key, and the same text is not written again in this run.
#include <string_view>

namespace oj {

void LogWarningOnce(std::string_view text);
// Lets every warning be given again (tests start each case afresh).
void ForgetWarningsGivenOnce();

}  // namespace oj
