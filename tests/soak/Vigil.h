#pragma once

#include <string>

namespace Tarn::Testing {

/// From now on a crash, a failed assertion or a minute without a sign of life prints the last `Note` and a
/// stack trace, and ends the process with a failure.
void StartVigil();

void Note(const std::string& whatRuns);
void SignOfLife();

}  // namespace Tarn::Testing
