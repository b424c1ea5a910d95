// The line-number lists of the options -p, -t, -x and -d.

#include "status/parser_status.hpp"

#include <boost/spirit/include/qi.hpp>

namespace quellmark {

void ParserStatus::addRange(int first, int last, RangeType kind) {
    switch (kind) {
    case RangeType::Play:
        return playRanges.push_back({first, last});
    case RangeType::Talk:
        return talkRanges.push_back({first, last});
    case RangeType::Hex:
        return hexRanges.push_back({first, last});
    case RangeType::Digit:
        return digitRanges.push_back({first, last});
    }
}

// Reads a list such as 10-20,50 into the spans 10 to 20 and 50 to 50. Spans are added as they are
// read, so those before a mistake stay although the result is false; an empty list is false too.
bool ParserStatus::addRangeList(const std::wstring& spec, RangeType kind) {
    namespace qi = boost::spirit::qi;
    using Rule = qi::rule<std::wstring::const_iterator, qi::standard_wide::blank_type>;
    using boost::fusion::at_c;
    using qi::int_;

    const auto addSpan = [&](const boost::fusion::vector<int, int>& ends) {
        addRange(at_c<0>(ends), at_c<1>(ends), kind);
    };
    const auto addLine = [&](int line) { addRange(line, line, kind); };

    // The pair goes first: with int_ in front, 10-20 would match as 10 and leave -20 unread, and
    // the whole list would be refused.
    const Rule rangeItem = (int_ >> '-' >> int_)[addSpan] | int_[addLine];
    const Rule rangeList = rangeItem >> *(',' >> rangeItem);

    auto position = spec.begin();
    return qi::phrase_parse(position, spec.end(), rangeList, qi::standard_wide::blank) &&
           position == spec.end();
}

} // namespace quellmark
