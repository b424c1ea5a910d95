// The music strings of PLAY. Only the form is checked, not the range of any number.

#include "parser/grammar/grammar.hpp"

namespace quellmark {

void Grammar::defineMusic() {
    // clang-format off
    mml_value  = uint_ | ('=' >> num_expr >> ';');
    mml_length = uint_ || +lit('.');

    mml_at = '@' >> -mml_value;
    mml_o  = 'o' >> -mml_value;
    mml_t  = 't' >> -(mml_length | mml_value);
    mml_l  = 'l' >> -(mml_length | mml_value);
    mml_r  = 'r' >> -(mml_length | mml_value);
    mml_v  = 'v' >> -mml_value;
    mml_s  = 's' >> -mml_value;
    mml_m  = 'm' >> -mml_value;
    mml_n  = 'n' >> -mml_value >> -mml_length;

    mml_note = char_(L'a', L'g') >> -(lit('+') | '-' | '#') >> -uint_ >> *lit('.');

    mml_command = mml_note | mml_at | mml_o | mml_t | mml_l | mml_r | mml_v | mml_s | mml_m | mml_n;
    mml_string  = *(mml_command >> -lit(';'));
    // clang-format on
}

} // namespace quellmark
