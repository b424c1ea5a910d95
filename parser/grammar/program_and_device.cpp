// The program text, memory and ports, cassette and disk.

#include "parser/grammar/grammar.hpp"

namespace quellmark {

void Grammar::defineProgramAndDevice() {
    // clang-format off
    st_cont  = lit("cont");
    st_end   = lit("end");
    st_menu  = lit("menu");
    st_new   = lit("new");
    st_stop  = lit("stop");
    st_troff = lit("troff");
    st_tron  = lit("tron");

    // These numbers are no jumps: the lines that they name need not exist.
    const auto line_range = shape(line_number || ('-' >> -line_number));

    // Once the comma is read, a number must follow or the line is given up; in RENUM a comma
    // without a number is merely left unread.
    st_auto    = "auto" >> -line_number >> -(',' > line_number);
    st_delete  = "delete" >> line_range;
    st_list    = "list" >> line_range;
    st_llist   = "llist" >> line_range;
    // The first operand is wrapped in lit because C++ has no >> between two plain literals.
    st_list_l  = lit("list") >> 'l' >> -(',' >> line_number);
    st_llist_l = lit("llist") >> 'l' >> -(',' >> line_number);
    st_renum   = "renum" >> -line_number >> -(',' >> line_number);

    // any_char takes in the colon, so a remark runs on over what would otherwise be further
    // statements.
    st_rem     = (lit("rem") | '\'') >> *any_char;
    st_def_fn  = lit("def") >> "fn" >> num_var >> '(' >> num_var[referenced(L"st_def_fn")] >> ')'
        >> '=' >> num_expr;
    st_def_usr = lit("def") >> "usr" >> '=' >> num_expr;
    st_error   = "error" >> num_expr;
    st_clear   = "clear" >> -num_expr >> -(',' > num_expr);

    st_exec = "exec" >> num_expr;
    st_poke = "poke" >> num_expr >> ',' >> num_expr;
    st_out  = "out" >> num_expr >> ',' >> num_expr;
    // The second value may be left out while its comma stays, as in WAIT 1,,2.
    st_wait = "wait" >> num_expr >> ',' >> -num_expr >> -(',' > num_expr);
    st_key  = "key" >> num_expr >> ',' >> str_expr;

    st_load   = "load" >> str_expr >> -(lit(',') >> 'r');
    st_save   = "save" >> str_expr >> -(lit(',') >> 'a');
    st_merge  = "merge" >> str_expr;
    st_cload  = "cload" >> -lit('?') >> -str_expr;
    st_csave  = "csave" >> str_expr;
    // The first comma belongs to the address even if none follows, so in BLOAD "A",,R the address
    // is skipped and R is matched after the second comma.
    st_bload  = "bload" >> str_expr >> -(',' >> -num_expr) >> -(',' >> -lit('r'));
    st_bsave  = "bsave" >> str_expr >> ',' >> num_expr >> ',' >> num_expr;
    st_kill   = "kill" >> str_expr;
    st_name   = "name" >> str_expr >> "as" >> str_expr;
    st_files  = "files" >> -num_expr;
    st_lfiles = "lfiles" >> num_expr;
    st_lcopy  = "lcopy" >> -num_expr;

    st_open = "open" >> str_expr >> -("for" >> (lit("input") | "output" | "append"))
        >> "as" >> -lit('#') >> num_expr;
    st_close  = "close" >> -(num_expr >> *(',' >> num_expr));
    st_get    = "get" >> -lit('#') >> num_expr >> -(',' >> num_expr);
    st_put    = "put" >> -lit('#') >> num_expr >> -(',' >> num_expr);
    // The closing bracket is demanded: once three values are read, its absence gives up the line,
    // whereas a missing comma just fails this rule.
    st_dsko_s = (lit("dsko$") >> '(' >> num_expr >> ',' >> num_expr >> ',' >> num_expr) > ')';
    // clang-format on
}

} // namespace quellmark
