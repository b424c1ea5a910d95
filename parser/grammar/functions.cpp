// The built-in functions.

#include "parser/grammar/grammar.hpp"

namespace quellmark {
namespace {

/// Without "(" the keyword is left to be read as a variable; with it, the rest must follow.
template <class Arguments>
auto call(const char* keyword, const Arguments& arguments) {
    // "abs=1" only fails to match, but "abs(" without a valid rest throws and so ends the line.
    return shape((lit(keyword) >> '(') > (arguments >> ')'));
}

} // namespace

// A function's operand rule and its result type are separate matters: LEN takes a string but
// belongs to num_func, because the two lists at the end decide where a call may stand.
void Grammar::defineFunctions() {
    // clang-format off
    func_abs    = call("abs", num_expr);
    func_asc    = call("asc", str_expr);
    func_cos    = call("cos", num_expr);
    func_csrlin = lit("csrlin");
    func_cvs    = call("cvs", str_expr);
    // The name has no referenced action here, so this use does not register it as a variable. One
    // numeric argument is required.
    func_fn     = ("fn" >> num_var >> '(') > (num_expr >> ')');
    func_dskf   = call("dskf", num_expr >> -(',' >> num_expr));
    func_eof    = call("eof", num_expr);
    func_erl    = lit("erl");
    func_err    = lit("err");
    func_exp    = call("exp", num_expr);
    func_fre    = lit("fre") >> '(' >> any_expr >> ')';
    func_inp    = call("inp", num_expr);
    func_int    = call("int", num_expr);
    func_len    = call("len", str_expr);
    func_loc    = call("loc", num_expr);
    func_lof    = call("lof", num_expr);
    func_log    = call("log", num_expr);
    func_lpos   = call("lpos", num_expr);
    func_pad    = call("pad", num_expr);
    // No brackets are demanded. In "peek(1)+2" the whole of "(1)+2" is read as the operand, which
    // makes no difference as nothing is evaluated.
    func_peek   = "peek" >> num_expr;
    func_point  = ("point" >> -lit("step") >> '(') > (num_expr >> ',' >> num_expr >> ')');
    func_pos    = call("pos", num_expr);
    func_rnd    = call("rnd", num_expr);
    func_roll   = call("roll", num_expr);
    func_screen = call("screen", num_expr >> ',' >> num_expr);
    func_sgn    = call("sgn", num_expr);
    func_sin    = call("sin", num_expr);
    func_sqr    = call("sqr", num_expr);
    func_stick  = call("stick", num_expr);
    func_strig  = call("strig", num_expr);
    func_tan    = call("tan", num_expr);
    // This also matches the start of "time$(1)", so a choice between both kinds has to try
    // str_expr first, as any_expr does.
    func_time   = lit("time");
    // func_usr_s begins with the same "usr(". Both use only >>, so that for "usr(1)" the string
    // form, tried first in any_expr, fails quietly and leaves the call to this one; an expectation
    // after the bracket would end the line.
    func_usr    = lit("usr") >> '(' >> num_expr >> ')';
    func_val    = call("val", str_expr);

    func_chr_s    = call("chr$", num_expr);
    func_dski_s   = (lit("dski$") >> '(') > (num_expr >> ',' >> num_expr >> ',' >> num_expr) > ')';
    func_grp_s    = call("grp$", num_expr);
    func_hex_s    = call("hex$", num_expr);
    func_inkey_s  = lit("inkey$");
    func_left_s   = call("left$", str_expr >> ',' >> num_expr);
    // The length may be left out: mid$(a$,2) and mid$(a$,2,3) both match.
    func_mid_s    = call("mid$", str_expr >> ',' >> num_expr >> -(',' >> num_expr));
    func_oct_s    = call("oct$", num_expr);
    func_right_s  = call("right$", str_expr >> ',' >> num_expr);
    func_space_s  = call("space$", num_expr);
    func_str_s    = call("str$", num_expr);
    // The second operand is a string or a number, as in string$(3,"a") and string$(3,65).
    func_string_s = call("string$", num_expr >> ',' >> (str_expr | num_expr));
    func_time_s   = call("time$", num_expr);
    func_usr_s    = lit("usr") >> '(' >> str_expr >> ')';

    // Every keyword is that long at least, FN with its name. Most operands are not, and a glance
    // spares them the whole choice.
    const auto three_letters = shape(&(alpha >> alpha >> alpha));

    // The test consumes nothing; "a+1" fails it at the plus sign. A function whose first three
    // characters are not all letters would never be tried. No keyword in the list begins another,
    // so their order does not affect the match.
    num_func = three_letters >> (
          func_val | func_usr | func_time | func_tan | func_strig | func_stick | func_sqr
        | func_sin | func_sgn | func_screen | func_roll | func_rnd | func_pos | func_point
        | func_peek | func_pad | func_lpos | func_log | func_lof | func_loc | func_len | func_int
        | func_inp | func_fre | func_exp | func_err | func_erl | func_eof | func_dskf | func_fn
        | func_cvs | func_csrlin | func_cos | func_asc | func_abs);

    str_func = three_letters >> (
          func_usr_s | func_time_s | func_string_s | func_str_s | func_space_s | func_right_s
        | func_oct_s | func_mid_s | func_left_s | func_inkey_s | func_hex_s | func_grp_s
        | func_dski_s | func_chr_s);
    // clang-format on
}

} // namespace quellmark
