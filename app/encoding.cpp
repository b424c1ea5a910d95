/*
 * Converts between code page 932, UTF-8 and wide text with iconv descriptors that are opened once
 * and then shared by every call. Wide text is the hub: UTF-8 reaches code page 932 in two steps
 * through it. A shared descriptor holds conversion state, so conversions must not run at the same
 * time on several threads.
 */
#include "app/encoding.hpp"

#include <iconv.h>

#include <cerrno>
#include <system_error>

namespace quellmark {
namespace {

/// One direction of the C library's iconv.
template <class From, class To>
class Converter {
public:
    Converter(const std::string& from, const std::string& to)
        : descriptor(iconv_open(to.c_str(), from.c_str())) {
        if (descriptor == reinterpret_cast<iconv_t>(-1))
            throw std::system_error(errno, std::generic_category(),
                                    "cannot convert from " + from + " to " + to);
    }
    // The descriptor has one owner; a copy would close it a second time.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() { iconv_close(descriptor); }

    std::basic_string<To> operator()(std::basic_string_view<From> text) const {
        // A byte gives at most one wide character, and a wide character at most two bytes.
        std::basic_string<To> result(text.size() * (sizeof(To) == 1 ? 2 : 1), To());
        char* in = reinterpret_cast<char*>(const_cast<From*>(text.data()));
        char* out = reinterpret_cast<char*>(result.data());
        size_t inLeft = text.size() * sizeof(From);
        size_t outLeft = result.size() * sizeof(To);

        // iconv stops at the unit it cannot convert, with all four positions moved up to it. In
        // UTF-8, the bytes 41 FF 42 give "A", then "?" for FF, then "B". The skipped unit has its
        // own share of the output, so there is room for the "?".
        while (inLeft > 0 && iconv(descriptor, &in, &inLeft, &out, &outLeft) == size_t(-1)) {
            *reinterpret_cast<To*>(out) = '?';
            out += sizeof(To);
            outLeft -= sizeof(To);
            in += sizeof(From);
            inLeft -= sizeof(From);
        }
        // Three UTF-8 bytes for one kana reserve three wide characters and use one; the two left
        // over are cut off.
        result.resize(result.size() - outLeft / sizeof(To));
        return result;
    }

private:
    iconv_t descriptor;
};

// All of code page 932 lies in the basic plane, so each wide character is one UTF-16 unit.
struct Converters {
    Converter<char, wchar_t> fromCp932{"CP932", "WCHAR_T"};
    Converter<wchar_t, char> toCp932{"WCHAR_T", "CP932"};
    Converter<char, wchar_t> fromUtf8{"UTF-8", "WCHAR_T"};
};

const Converters& converters() {
    // Built at the first call. If a constructor throws, the exception reaches that caller.
    static const Converters instance;
    return instance;
}

} // namespace

void initEncodings() {
    converters();
}

std::wstring cp932ToWide(std::string_view text) {
    return converters().fromCp932(text);
}

std::string wideToCp932(std::wstring_view text) {
    return converters().toCp932(text);
}

std::wstring utf8ToWide(std::string_view text) {
    return converters().fromUtf8(text);
}

std::string utf8ToCp932(std::string_view text) {
    return wideToCp932(utf8ToWide(text));
}

} // namespace quellmark
