// What follows a successful solve: the results table and the times line. The report only
// writes; the dialogue reads and pauses around it.
#ifndef TORNAL_DIALOGUE_REPORT_H_
#define TORNAL_DIALOGUE_REPORT_H_

#include <ostream>

#include "answer/answer.h"
#include "system/platform.h"

namespace tornal {

// The table of an answer's roots, with their test letters and methods.
void WriteResultsTable(std::ostream& out, const Answer& answer);

// "   Begin at  9: 5: 3: 7 ...  End at ...  ", 63 characters, no line end.
void WriteTimesLine(std::ostream& out, TimeOfDay begin, TimeOfDay end);

}  // namespace tornal

#endif  // TORNAL_DIALOGUE_REPORT_H_
