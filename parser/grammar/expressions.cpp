// Numeric and string expressions. Nothing is evaluated, so operators need no precedence beyond
// the three levels that decide what may stand next to what.

#include "parser/grammar/grammar.hpp"

namespace quellmark {

void Grammar::defineExpressions() {
    const auto checkContent = [this](Text text) { checkLiteral(text); };

    // clang-format off
    num_value = guard.nested(
          num_func
        | num_literal
        | hex_literal
        | num_array[referenced(L"num_value")]
        | num_var[referenced(L"num_value")]
        | num_paren);

    num_unary = ('-' >> num_value) | ("not" >> -lit('-') >> num_value) | num_value;

    arith_op  = lit('+') | '-' | '*' | '/' | '^' | '\\' | "mod";
    num_arith = num_unary >> *(arith_op > num_unary);

    // str_var takes operator words as letters, and would read F AND K$ as one name. Most names
    // are a single letter, and a glance spares them the test.
    operator_in_name = &(alpha >> alnum) >> num_var >> op_word >> str_var;

    rel_op   = lit("<>") | "><" | "<=" | "=<" | ">=" | "=>" | '=' | '<' | '>';
    relation = (-lit("not") >> !operator_in_name >> str_expr >> (rel_op > str_expr))
             | (num_arith >> *(rel_op > num_arith));

    logic_op  = (lit("and") | "xor" | "or" | "eqv" | "imp")[countedIn(status.logicalOpCount)];
    num_logic = relation >> *(logic_op > relation);

    num_expr  = num_logic.alias();
    num_paren = '(' >> num_expr >> ')';

    str_var   = raw[alpha >> repeat(0, 4)[alnum] >> '$'];
    str_array = raw[(str_var >> '(') > (num_expr >> *(',' > num_expr)) > ')'];

    // The machine lets the end of the line close a literal.
    str_body    = raw[*(any_char - '"')][checkContent];
    str_literal = '"' > str_body > -lit('"');

    str_value = guard.nested(
          str_func
        | str_literal
        | str_array[referenced(L"str_value")]
        | str_var[referenced(L"str_value")]
        | str_paren);

    str_expr  = str_value >> *('+' > str_value);
    str_paren = '(' >> !lit("not") >> !operator_in_name >> str_expr >> ')';

    any_expr   = str_expr | num_expr;
    any_var    = raw[str_array | str_var | num_array | num_var];
    coord_pair = '(' >> num_expr >> ',' >> num_expr >> ')';
    point      = -lit("step") >> coord_pair;
    // clang-format on
}

} // namespace quellmark
