#pragma once

#include <string>

namespace Tarn::Testing {

/// From now on a crash, a failed assertion or a minute without a sign of life prints the last `Note` and a
/// stack trace, and ends the process with a failure.
void StartVigil();

/// Prints what went wrong, the last `Note` and a stack trace, and ends the process with a failure.
void FailNow(const std::string& what);

void Note(const std::string& whatRuns);
void SignOfLife();

}  // namespace Tarn::Testing
