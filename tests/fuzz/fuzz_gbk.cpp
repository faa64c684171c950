// libFuzzer target for the GBK unit: every function takes any bytes without a crash, and the
// rules that tie them together hold.
#include "core/gbk.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
void check(bool ok)
{
    if (!ok)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace yav;
    const std::string text(reinterpret_cast<const char*>(data), size);

    // As UTF-8: what validates encodes or names its first unencodable character, and a valid
    // text splits into characters that join back to it.
    const auto invalidAt = gbk::firstInvalidUtf8(text);
    const auto encoded = gbk::encode(text);
    const std::string bad = gbk::firstUnencodable(text);
    check(encoded.has_value() == bad.empty());
    if (invalidAt)
        check(!encoded);
    std::string joined;
    for (const auto& ch : gbk::characters(text))
        joined += ch;
    check(joined == text);
    if (encoded) {
        check(encoded->size() == gbk::length(text));
        check(gbk::decode(*encoded) == text);
    }

    // Byte rules never read past the text and never grow it.
    const std::size_t n = gbk::length(text);
    const std::size_t start = size ? data[0] % (n + 2) : 0;
    const auto piece = gbk::cut(text, start, size > 1 ? data[1] : 0);
    check(gbk::length(piece.text) <= n);
    check(gbk::length(gbk::padRight(text, 40)) >= 40 || n > 40);
    for (const auto& line : gbk::wrap(text, size ? 1 + data[0] % 90 : 1))
        check(gbk::firstInvalidUtf8(line).has_value() || gbk::length(line) <= 90 + 2);
    gbk::trim(text);
    gbk::toGbkLinesCrLf(text);

    // As GBK bytes: decoding always gives valid UTF-8.
    check(!gbk::firstInvalidUtf8(gbk::decode(text)));
    return 0;
}
