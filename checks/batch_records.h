// The batch's JSON records (--format=json --json-numbers=string) read back for the checks: a
// strict reader of the JSON the records use, and the fields the promises speak of.
#ifndef TORNAL_CHECKS_BATCH_RECORDS_H_
#define TORNAL_CHECKS_BATCH_RECORDS_H_

#include <string>
#include <vector>

namespace tornal {
namespace bench {

struct BatchRow {
  std::string re;
  std::string im;
  std::string radius;  // empty for null: no radius proven
  int multiplicity = 0;
  std::string method;
};

struct BatchRecord {
  long line = 0;
  int degree = -1;  // -1 when the record has none (an error)
  std::string outcome;
  std::string message;
  std::vector<BatchRow> roots;
};

// One record, one line of JSON; false, with what is wrong in error, where it is not one.
bool ReadBatchRecord(const std::string& text, BatchRecord& record, std::string& error);

}  // namespace bench
}  // namespace tornal

#endif  // TORNAL_CHECKS_BATCH_RECORDS_H_
