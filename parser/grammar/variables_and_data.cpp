// Statements that write or name variables, DATA, and PLAY and TALK with their strings.

#include "parser/grammar/grammar.hpp"

namespace quellmark {
namespace {

/// The form, with the flag up while it is read. Actions would not do: none runs when a form
/// fails or throws.
template <class Form>
auto raising(bool& flag, const Form& form) {
    // The destructor lowers the flag on every way out, a thrown Overrun or expectation failure
    // included. It sets false, not the earlier value, so one flag must not be raised inside
    // itself.
    struct Raised {
        explicit Raised(bool& flag) : flag(flag) { flag = true; }
        ~Raised() { flag = false; }
        bool& flag;
    };
    return CustomParser([&flag, inner = compiled(form)](Iterator& position, const Iterator& end) {
        const Raised raised(flag);
        return match(inner, position, end);
    });
}

} // namespace

void Grammar::defineVariablesAndData() {
    const auto checkContent = withoutBlanks([this](Text text) { checkLiteral(text); });
    const auto assignedArray = [this](std::wstring_view context) {
        return variableAction(VarUsage::Assigned, true, context);
    };
    const auto referencedArray = [this](std::wstring_view context) {
        return variableAction(VarUsage::Referenced, true, context);
    };

    // clang-format off
    num_assign = (raw[num_array | num_var][assigned(L"num_assign")] >> '=')
        > textBefore(lit(':'), any_char)[checkedAs(num_expr)];
    str_assign = (raw[str_array | str_var][assigned(L"str_assign")] >> '=') > str_expr;

    st_let  = "let" >> (str_assign | num_assign);
    st_lset = "lset" >> str_assign;
    st_rset = "rset" >> str_assign;

    dim_item = raw[str_array | num_array];
    st_dim   = "dim" >> dim_item[assigned(L"st_dim")] >> *(',' > dim_item[assigned(L"st_dim")]);
    // No action hangs on the names here, so erasing an array counts neither as an assignment nor
    // as a reference.
    st_erase = "erase" >> dim_item >> *(',' > dim_item);

    // Blanks may stand inside names, so num_var left to itself would read the start of N AS A$ as
    // the name NASA. The width is therefore cut off before AS and checked by itself.
    st_field = "field" >> -lit('#') >> num_expr
        >> +(',' >> textBefore(lit("as"))[checkedAs(num_expr)]
                 >> "as" >> str_var[assigned(L"st_field")]);

    // A string is a prompt only if a semicolon follows; otherwise reading goes back to just after
    // the keyword and expects a variable.
    st_input = "input" >> -(str_expr >> ';')
        >> any_var[assigned(L"st_input")] >> *(',' >> any_var[assigned(L"st_input")]);
    st_input_sharp = lit("input") >> '#' >> num_expr
        >> +(',' >> any_var[assigned(L"st_input_sharp")]);
    st_read = "read" >> any_var[assigned(L"st_read")] >> *(',' >> any_var[assigned(L"st_read")]);

    data_item = raw[+(any_char - '"' - ',' - ':' - '\'')][checkContent] | str_literal;
    // An item may be empty: DATA 1,,3 has three, the middle one without text.
    st_data   = "data" >> -data_item >> *(',' > -data_item);

    st_cload_ast = lit("cload") >> '*' >> num_var[assignedArray(L"st_cload_ast")];
    st_csave_ast = lit("csave") >> '*' >> num_var[referencedArray(L"st_csave_ast")];

    // GET@ fills the array and PUT@ reads it, hence the opposite marks. The array is named without
    // brackets, so num_var matches it.
    st_get_at = "get" >> -lit('@') >> point >> '-' >> point
        >> ',' >> (str_expr | num_var[assignedArray(L"st_get_at")]);
    st_put_at = "put" >> -lit('@') >> point
        >> ',' >> (num_var[referencedArray(L"st_put_at")] | str_expr)
        >> -(',' >> (lit("xor") | "and" | "or" | "pset" | "preset"));

    st_list_v  = lit("list") >> 'v' >> -(',' >> any_var[referenced(L"st_list_v")]);
    st_llist_v = lit("llist") >> 'v' >> -(',' >> any_var[referenced(L"st_llist_v")]);

    // Takes up to six strings, each of which may be left out, as in PLAY ,,"C".
    st_play = lit("play")
        >> raising(status.inPlayStatement, -str_expr >> repeat(0, 5)[',' >> -str_expr]);
    st_talk = lit("talk")
        >> raising(status.inTalkStatement, str_expr >> *(',' || str_expr));
    // clang-format on
}

} // namespace quellmark
