// The text screen, graphics, sound and printing.

#include "parser/grammar/grammar.hpp"

namespace quellmark {

void Grammar::defineDisplayAndSound() {
    // clang-format off
    // An operand that may be left empty after its comma, as in COLOR ,,3, or left out with it.
    const auto slot = shape(-(',' >> -num_expr));

    st_cls     = lit("cls");
    st_color   = "color" >> -num_expr >> slot >> slot;
    st_console = "console" >> -num_expr >> slot >> slot >> slot >> slot;
    // The last comma needs an operand: "locate 1,,0" fills the first and third and leaves the slot
    // empty.
    st_locate  = "locate" >> -lit('@') >> -num_expr >> slot >> -(',' >> num_expr);
    st_roll    = "roll" >> -num_expr >> slot >> -(lit(',') >> 'y');
    // After the slot, a further comma commits: "screen 1,2," throws instead of backing off.
    st_screen  = "screen" >> -num_expr >> slot >> -(',' > num_expr);
    st_width   = "width" >> -num_expr >> -(',' > num_expr);

    st_circle = "circle" >> point >> ',' >> num_expr >> slot >> slot >> slot >> slot;
    st_kanji  = "kanji" >> point >> ',' >> num_expr >> ',' >> any_expr >> *(-lit(',') >> any_expr);
    // In ",7,bf" the slot takes ",7". "bf" is tried before 'b', which would leave the f unread.
    st_line   = "line" >> -point >> '-' >> point >> slot >> -(',' >> (lit("bf") | 'b'));
    st_paint  = "paint" >> point >> slot >> -(',' >> num_expr);
    st_palet  = "palet" >> -(num_expr >> ',' >> num_expr);
    st_preset = "preset" >> point;
    st_pset   = "pset" >> point >> -(',' >> num_expr);

    st_bgm   = "bgm" >> num_expr;
    st_sound = "sound" >> num_expr >> ',' >> num_expr;

    print_spc  = lit("spc") >> '(' >> num_expr >> ')';
    print_tab  = lit("tab") >> '(' >> num_expr >> ')';
    print_item = print_spc | print_tab | any_expr;

    const auto separator  = shape(lit(';') | ',');
    // Each round takes a separator, an item or both in that order, so items may stand side by
    // side, and separators may repeat or end the list.
    const auto print_list = shape(*(separator || print_item));

    st_print       = (lit("print") | '?') >> -lit('@') >> print_list;
    st_lprint      = "lprint" >> print_list;
    // Unlike in print_list, a separator here must be followed by an expression.
    st_print_sharp = lit("print") >> '#' >> num_expr >> ',' >> any_expr >> *(separator > any_expr);
    // clang-format on
}

} // namespace quellmark
