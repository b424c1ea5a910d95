// The types that rules are made of, on top of Boost.Spirit Qi.
//
// Reading a rule:  a >> b  a, then b          a | b   a, or else b        -a  a or nothing
//                  a > b   a, then b, or the  a || b  a, b, or a then b   *a  any number of a
//                          line is given up   a ^ b   each at most once   +a  at least one a
//                  a - b   a, unless b        a[f]    a, then action f    !a  no a here
//
// Lines are in lower case by now, and a keyword needs no word boundary. An action runs the moment
// its element matches and is never undone, so the order of alternatives shows in the report.
#pragma once

// GCC takes Boost.Function's copy of a parser without members for a read of unset memory.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <boost/spirit/include/qi.hpp>
#pragma GCC diagnostic pop

#include <string>
#include <string_view>

namespace quellmark {

namespace qi = boost::spirit::qi;

using Iterator = std::wstring::const_iterator;
/// A stretch of the line, or of a text that was captured from it.
using Text = boost::iterator_range<Iterator>;
using Blank = qi::standard_wide::blank_type;
using ExpectationFailure = qi::expectation_failure<Iterator>;

/// A rule that allows spaces and tabs in front of each of its elements.
using Rule = qi::rule<Iterator, Blank>;
/// The same, handing the text that it matched to an action.
using TextRule = qi::rule<Iterator, Text(), Blank>;
/// A rule whose elements follow one another directly.
using TightRule = qi::rule<Iterator>;

using qi::lit;
using qi::raw;
using qi::repeat;
using qi::uint_;
using qi::standard_wide::char_;

// ASCII only, whatever the locale: kana and kanji never stand in names.
using qi::ascii::alnum;
using qi::ascii::alpha;
using qi::ascii::digit;
using qi::ascii::xdigit;

inline std::wstring_view view(Text text) {
    return {text.begin(), text.end()};
}

/// Runs a rule or a compiled form at the position, and moves the position past what it matches.
template <class Parser>
bool match(const Parser& parser, Iterator& position, const Iterator& end) {
    return parser.parse(position, end, qi::unused, Rule::skipper_type(), qi::unused);
}

/// A form as written refers to temporaries; compiled, it can be kept.
template <class Form>
auto compiled(const Form& form) {
    return boost::spirit::compile<qi::domain>(form);
}

/// Makes a form fit to be returned from a function and used in other forms.
template <class Form>
auto shape(const Form& form) {
    return typename boost::proto::terminal<decltype(compiled(form))>::type{compiled(form)};
}

/// An element of a form that passes over blanks and leaves the rest to read(position, end).
template <class Read>
struct CustomParser : qi::primitive_parser<CustomParser<Read>> {
    template <class, class>
    struct attribute {
        using type = qi::unused_type;
    };

    explicit CustomParser(Read read) : read(std::move(read)) {}

    template <class Context, class Skipper, class Attribute>
    bool parse(Iterator& position, const Iterator& end, Context&, const Skipper& skipper,
               Attribute&) const {
        qi::skip_over(position, end, skipper);
        return read(position, end);
    }

    template <class Context>
    boost::spirit::info what(Context&) const {
        return boost::spirit::info("custom");
    }

    Read read;
};

} // namespace quellmark
