// The machine's character set, numeric variable names and number literals.

#include "parser/grammar/grammar.hpp"

namespace quellmark {

void Grammar::defineLexical() {
    const auto addGraphicChar = [this](wchar_t c) { status.addGraphicChar(std::wstring(1, c)); };

    // clang-format off
    graphic_char = char_(L"月火水木金土日年円時分秒百千万π┻┳┫┣╋┃━┏┓┗┛×大中小▲▼★◆○●")[addGraphicChar];
    kana_punct   = char_(L"「」、。・゛゜ー");
    hiragana     = char_(L'ぁ', L'ん') - char_(L"ゎゐゑ");
    katakana     = char_(L'ァ', L'ヴ') - char_(L"ヮヰヱ");
    half_kana    = char_(L'｡', L'ﾟ');

    any_char = (char_(L' ', L'~') - '`')
        | graphic_char | kana_punct | hiragana | katakana | half_kana;

    // Blanks may stand inside a name, so only an operator word tells where A AND B divides.
    op_word = lit("and") | "xor" | "or" | "eqv" | "imp" | "mod";
    num_var = raw[alpha >> repeat(0, 4)[alnum - op_word]];
    num_array = raw[(num_var >> '(') > (num_expr >> *(',' > num_expr)) > ')'];

    sign        = lit('+') | '-';
    mantissa    = (*digit >> -lit('.') >> +digit) | (+digit >> -lit('.'));
    exponent    = 'e' >> -sign >> +digit;
    num_literal = -sign >> mantissa >> -exponent;

    // At most 32 bits. The A of AND and the E of EQV are no digits.
    const auto hex_digit = shape(xdigit - "and" - "eqv");
    hex_digits  = &hex_digit >> *lit('0') >> repeat(0, 8)[hex_digit] >> !hex_digit;
    hex_literal = "&h" >> hex_digits;
    // clang-format on
}

} // namespace quellmark
