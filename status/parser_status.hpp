#pragma once

#include "status/finding.hpp"

#include <boost/container/flat_set.hpp>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quellmark {

/// A line number named by a jump, and where the jump stands.
struct JumpRef {
    int textLine;
    int basicLine;
    int target;
};

/// The BASIC lines from first to last, both included.
struct LineRange {
    int first;
    int last;

    bool contains(int line) const { return first <= line && line <= last; }
};

/// What the strings and DATA items in a range of lines are checked as.
enum class RangeType { Play, Talk, Hex, Digit };

/// Whether an occurrence of a variable reads it or writes it.
enum class VarUsage { Referenced, Assigned };

/// One use of a variable. A set of these keeps only the first of each text line.
struct VarOccurrence {
    int textLine;
    int basicLine;
    std::wstring_view context; ///< A literal that names the rule which met it, such as "st_for".

    bool operator<(const VarOccurrence& other) const { return textLine < other.textLine; }
};

/// The uses of one spelling of a variable.
struct VarRecord {
    // Flat, because occurrences arrive in order, and a node for each would take half of a long run.
    boost::container::flat_set<VarOccurrence> references;
    boost::container::flat_set<VarOccurrence> assignments;
    std::wstring normalizedName; ///< What the machine tells it by: "sc" for "score".
    std::wstring writtenName;    ///< As written, without spaces and with "()" for a subscript.
};

/// The state of one run: the grammar writes what it meets into it, the report is read from it.
class ParserStatus {
public:
    ParserStatus() = default;
    ParserStatus(const ParserStatus&) = delete;
    ParserStatus& operator=(const ParserStatus&) = delete;

    /// Makes n the current BASIC line, and reports it if it is out of order or repeated.
    void setLineNumber(int n);
    /// Notes a line that the current one jumps to; finalCheck looks it up.
    void addJumpRef(int target);
    /// Warns of text after the target of a jump, which the machine ignores.
    void warnExtraText(std::wstring_view text);
    void addGraphicChar(std::wstring ch);
    /// Reports an error on the current line, quoting the text at fault.
    void addError(ErrorCode code, std::wstring_view text);

    /// Files one use of a variable. asArray: the name stands for a whole array, as in CSAVE*A.
    /// The context is kept, not copied.
    void registerVariable(std::wstring_view name, VarUsage usage, bool asArray,
                          std::wstring_view context);

    void addRange(int first, int last, RangeType kind);
    /// Adds the ranges of a list such as "100,200-300"; false if the list is malformed.
    bool addRangeList(const std::wstring& spec, RangeType kind);

    /// The checks after the last line. Leaves the findings sorted and the commentary chosen.
    void finalCheck();

    int textLine = 0; ///< Counted from 1, empty lines included.
    int basicLine = noBasicLine;
    std::set<int> lineNumbers;
    std::vector<JumpRef> jumpRefs;
    /// By significant name, then by spelling.
    std::map<std::wstring, std::map<std::wstring, VarRecord>> variables;

    bool inPlayStatement = false;
    bool inTalkStatement = false;
    std::vector<LineRange> playRanges;
    std::vector<LineRange> talkRanges;
    std::vector<LineRange> hexRanges;
    std::vector<LineRange> digitRanges;

    std::vector<ErrorInfo> errors;
    std::vector<ErrorInfo> warnings;

    std::string commentary; ///< UTF-8.
    unsigned logicalOpCount = 0;
    std::set<std::wstring> graphicChars;
    unsigned gotoCount = 0;
    unsigned ifCount = 0;

private:
    VarRecord& recordOf(const std::wstring& spelling);
    void checkJumpTargets();
    void checkVariables();
    void chooseCommentary();

    /// Points into variables, so that a significant name is worked out once for each spelling.
    std::unordered_map<std::wstring, VarRecord*> recordsBySpelling;
};

} // namespace quellmark
