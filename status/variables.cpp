// The variable registry and the warnings drawn from it.

#include "status/parser_status.hpp"

#include <boost/regex.hpp>

namespace quellmark {
namespace {

/// "name$ (i, 2)" is spelled "name$()".
std::wstring writtenSpelling(std::wstring_view name, bool asArray) {
    const size_t open = name.find(L'(');
    const size_t close = name.rfind(L')');
    std::wstring spelling;
    if (close != name.npos && open < close)
        spelling.append(name.substr(0, open + 1)).append(name.substr(close));
    else
        spelling = name;
    if (asArray)
        spelling += L"()";
    std::erase(spelling, L' ');
    return spelling;
}

/// The machine keeps two letters of each run of letters: "name$()" is "na$()" to it.
std::wstring significantName(const std::wstring& spelling) {
    static const boost::wregex letterRun(LR"(([a-z]{1,2})[a-z]*(\$?)(\(\))?)");
    return boost::regex_replace(spelling, letterRun, L"$1$2$3", boost::format_all);
}

void warnOfSpelling(const VarRecord& record, bool ambiguous, std::vector<ErrorInfo>& warnings) {
    const auto warn = [&](ErrorCode code, const VarOccurrence& at, auto... quoted) {
        warnings.push_back({code, at.textLine, at.basicLine, formatMessage(code, quoted...)});
    };

    if (ambiguous)
        for (const auto* occurrences : {&record.assignments, &record.references})
            for (const VarOccurrence& at : *occurrences)
                warn(ErrorCode::AmbiguousVariable, at, record.normalizedName, record.writtenName);

    // The parameter of a function gets its value from the call.
    if (record.assignments.empty())
        for (const VarOccurrence& at : record.references)
            if (at.context != L"st_def_fn")
                warn(ErrorCode::NeverAssigned, at, record.writtenName);

    // A loop that only counts has no need to read its control variable.
    if (record.references.empty())
        for (const VarOccurrence& at : record.assignments)
            if (at.context != L"st_for")
                warn(ErrorCode::NeverReferenced, at, record.writtenName);
}

} // namespace

void ParserStatus::registerVariable(std::wstring_view name, VarUsage usage, bool asArray,
                                    std::wstring_view context) {
    VarRecord& record = recordOf(writtenSpelling(name, asArray));
    auto& occurrences = usage == VarUsage::Assigned ? record.assignments : record.references;
    occurrences.insert(occurrences.end(), {textLine, basicLine, context});
}

VarRecord& ParserStatus::recordOf(const std::wstring& spelling) {
    VarRecord*& record = recordsBySpelling[spelling];
    if (!record) {
        const std::wstring significant = significantName(spelling);
        record = &variables[significant][spelling];
        record->normalizedName = significant;
        record->writtenName = spelling;
    }
    return *record;
}

void ParserStatus::checkVariables() {
    for (const auto& [significant, spellings] : variables)
        for (const auto& [spelling, record] : spellings)
            warnOfSpelling(record, spellings.size() > 1, warnings);
}

} // namespace quellmark
