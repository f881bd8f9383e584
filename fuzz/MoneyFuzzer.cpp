// Amounts as typed. An amount read back from its own exact text must be the same amount.
#include "store/Money.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<fenmoor::Money> money = fenmoor::Money::parse(text);
    if (money && fenmoor::Money::parse(money->toString()) != money)
        std::abort();
    return 0;
}
