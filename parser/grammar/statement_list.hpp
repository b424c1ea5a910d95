/*
 * Keeps a rule for each kind of statement and finds the one that matches at a given place. While
 * the object is built, each rule member adds an empty rule to the deque and files its address
 * under the characters that may open it; the grammar then gives those rules their forms.
 * anyStatement looks up the list for the next character and runs its rules in the order the
 * members are declared. The deque and the table must stand before the rule members, since members
 * are initialised in the order of declaration.
 */
#pragma once

#include "parser/grammar/notation.hpp"

#include <array>
#include <deque>
#include <vector>

namespace quellmark {

/// Every statement, in the order in which they are tried. The first that matches wins.
class StatementList {
    // A deque leaves its elements in place when it grows at the end, so the references in the
    // members and the pointers in byInitial stay valid; a vector would move the rules.
    std::deque<Rule> rules;
    /// For each ASCII character, the statements that may begin with it. No others are tried.
    std::array<std::vector<const Rule*>, 128> byInitial;

    static constexpr std::string_view anyLetter = "abcdefghijklmnopqrstuvwxyz";

    // The rule comes back without a form and matches nothing until one is assigned. Initials must
    // be ASCII, as byInitial has 128 entries, and letters in lower case, as the lines are.
    Rule& startingWith(std::string_view initials) {
        Rule& rule = rules.emplace_back();
        for (const unsigned char initial : initials)
            byInitial[initial].push_back(&rule);
        return rule;
    }

protected:
    /// The ordered choice among all the statements.
    auto anyStatement() const {
        return CustomParser([this](Iterator& position, const Iterator& end) {
            // CustomParser has already passed over blanks, which may have used up the text, so the
            // end is tested before the character is read. A kana has no entry and begins no
            // statement.
            if (position == end || static_cast<size_t>(*position) >= byInitial.size())
                return false;
            // A rule that fails leaves the position alone, so the next starts from the same
            // character. PRINT, for one, is tried against st_put_at, st_put, st_pset and
            // st_print_sharp before st_print.
            for (const Rule* rule : byInitial[static_cast<size_t>(*position)])
                if (match(*rule, position, end))
                    return true;
            return false;
        });
    }

    Rule& st_width = startingWith("w");
    Rule& st_wait = startingWith("w");
    Rule& st_tron = startingWith("t");
    Rule& st_troff = startingWith("t");
    Rule& st_talk = startingWith("t");
    Rule& st_stop = startingWith("s");
    Rule& st_sound = startingWith("s");
    Rule& st_screen = startingWith("s");
    Rule& st_save = startingWith("s");
    Rule& st_run = startingWith("r");
    Rule& st_rset = startingWith("r");
    Rule& st_roll = startingWith("r");
    Rule& st_resume = startingWith("r");
    Rule& st_restore = startingWith("r");
    Rule& st_renum = startingWith("r");
    // Filed twice, so that REM and the apostrophe lead to the same rule; after an apostrophe no
    // other is tried.
    Rule& st_rem = startingWith("r'");
    Rule& st_read = startingWith("r");
    // Before st_put, which would read STEP(x,y) as an array element.
    Rule& st_put_at = startingWith("p");
    Rule& st_put = startingWith("p");
    Rule& st_pset = startingWith("p");
    // Before st_print, which would succeed on the bare keyword.
    Rule& st_print_sharp = startingWith("p");
    Rule& st_print = startingWith("p?");
    Rule& st_preset = startingWith("p");
    Rule& st_poke = startingWith("p");
    Rule& st_play = startingWith("p");
    Rule& st_palet = startingWith("p");
    Rule& st_paint = startingWith("p");
    Rule& st_out = startingWith("o");
    Rule& st_open = startingWith("o");
    Rule& st_on_goto = startingWith("o");
    Rule& st_on_gosub = startingWith("o");
    Rule& st_on_error = startingWith("o");
    Rule& st_new = startingWith("n");
    Rule& st_name = startingWith("n");
    Rule& st_merge = startingWith("m");
    Rule& st_menu = startingWith("m");
    Rule& st_lset = startingWith("l");
    Rule& st_lprint = startingWith("l");
    Rule& st_locate = startingWith("l");
    Rule& st_load = startingWith("l");
    Rule& st_llist_v = startingWith("l");
    Rule& st_llist_l = startingWith("l");
    Rule& st_llist = startingWith("l");
    Rule& st_list_v = startingWith("l");
    Rule& st_list_l = startingWith("l");
    Rule& st_list = startingWith("l");
    Rule& st_line = startingWith("l");
    Rule& st_lfiles = startingWith("l");
    Rule& st_let = startingWith("l");
    Rule& st_lcopy = startingWith("l");
    Rule& st_kill = startingWith("k");
    Rule& st_key = startingWith("k");
    Rule& st_kanji = startingWith("k");
    Rule& st_input_sharp = startingWith("i");
    Rule& st_input = startingWith("i");
    Rule& st_if = startingWith("i");
    Rule& st_goto = startingWith("g");
    Rule& st_gosub = startingWith("g");
    Rule& st_return = startingWith("r");
    // Before st_get, which would read STEP(x,y) as an array element.
    Rule& st_get_at = startingWith("g");
    Rule& st_get = startingWith("g");
    Rule& st_for = startingWith("f");
    Rule& st_next = startingWith("n");
    Rule& st_files = startingWith("f");
    Rule& st_field = startingWith("f");
    Rule& st_exec = startingWith("e");
    Rule& st_error = startingWith("e");
    Rule& st_erase = startingWith("e");
    Rule& st_end = startingWith("e");
    Rule& st_dsko_s = startingWith("d");
    Rule& st_dim = startingWith("d");
    Rule& st_delete = startingWith("d");
    Rule& st_def_usr = startingWith("d");
    Rule& st_def_fn = startingWith("d");
    Rule& st_data = startingWith("d");
    Rule& st_csave_ast = startingWith("c");
    Rule& st_csave = startingWith("c");
    Rule& st_cont = startingWith("c");
    Rule& st_console = startingWith("c");
    Rule& st_color = startingWith("c");
    Rule& st_cls = startingWith("c");
    Rule& st_close = startingWith("c");
    // Before st_cload, which would succeed on the bare keyword.
    Rule& st_cload_ast = startingWith("c");
    Rule& st_cload = startingWith("c");
    Rule& st_clear = startingWith("c");
    Rule& st_circle = startingWith("c");
    Rule& st_bsave = startingWith("b");
    Rule& st_bload = startingWith("b");
    Rule& st_bgm = startingWith("b");
    Rule& st_auto = startingWith("a");
    // Last, because every keyword also reads as the start of a variable name.
    Rule& str_assign = startingWith(anyLetter);
    // X=1 goes straight to these two, as no keyword here begins with x, while L=1 comes to them
    // after the rules filed under l.
    Rule& num_assign = startingWith(anyLetter);
};

} // namespace quellmark
