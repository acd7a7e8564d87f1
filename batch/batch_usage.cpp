/*
 * Writes the batch help to the caller's stream in order: synopsis, option list from
 * WriteBatchOptionsHelp, then line forms and exit statuses.
 */
#include "batch/batch_usage.h"

#include "batch/batch_options.h"

namespace tornal {

void WriteBatchUsage(std::ostream& out) {
  out << "Usage: tornal --batch [OPTION]... [FILE]...\n"
         "Solve the equations of each FILE, one a line, and write every root with a proven\n"
         "inclusion radius and its multiplicity. With no FILE, or where FILE is -, read\n"
         "standard input.\n"
         "\n";
  WriteBatchOptionsHelp(out);
  // The statuses are plain text, to be kept in step with BatchRun::Run, which tests for a read
  // error before a bad line.
  out << "\n"
         "A line holds the coefficients in decreasing powers (1 -3 2) or a polynomial in x\n"
         "(x^2 - 3x + 2, optionally followed by = 0); blank lines and lines starting with #\n"
         "are skipped.\n"
         "\n"
         "Exit status: 0 when every line was answered, 65 when a line could not be read,\n"
         "74 on a read or write error, 64 for a bad command line.\n";
}

}  // namespace tornal
