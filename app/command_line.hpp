#pragma once

#include <boost/program_options/options_description.hpp>
#include <boost/program_options/variables_map.hpp>

#include <string>
#include <vector>

namespace quellmark {

class ParserStatus;

/// The options and file names that the program was started with.
class CommandLine {
public:
    /// Throws boost::program_options::error for an unknown option, a missing value and the like.
    CommandLine(int argc, const char* const argv[]);

    bool wantsVersion() const { return values.count("version") > 0; }
    bool wantsHelp() const { return values.count("help") > 0; }
    std::vector<std::string> fileNames() const { return valuesOf("input-file"); }

    void printUsage() const;

    /// Hands the lists of -p, -t, -x and -d to the status. At the first that is malformed it prints
    /// that option's message and returns false.
    bool applyLineRanges(ParserStatus& status) const;

private:
    std::vector<std::string> valuesOf(const char* option) const;

    boost::program_options::options_description visible{"オプション"};
    boost::program_options::variables_map values;
};

} // namespace quellmark
