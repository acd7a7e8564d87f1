// Typed text as the batch's messages quote it, where a script or a log may show the message
// in any encoding, and a character that cannot be seen must still be told.
#ifndef TORNAL_BATCH_MESSAGE_QUOTE_H_
#define TORNAL_BATCH_MESSAGE_QUOTE_H_

#include <string>

namespace tornal {

// Printable ASCII in double quotes; every other valid UTF-8 character, controls and
// invisible ones included, as its code point outside the quotes; bytes that are not valid
// UTF-8 as \xHH inside them. Cut after kQuotedLength characters with "..." after the cut:
// `"2" U+00A0 "3"`, `U+FEFF`, `"\xFF"`. The dialogue keeps Quote's form.
std::string QuoteForMessage(const std::string& text);

}  // namespace tornal

#endif  // TORNAL_BATCH_MESSAGE_QUOTE_H_
