// run_compare: whether two runs of one play script with one seed repeated each other.
//   run_compare SHOTS_A SHOTS_B USER_A USER_B
// Compares the screenshot folders byte for byte and the user folders' records but for
// their stored dates; prints each difference and exits 1 when there is one.
#include <cstdio>
#include <string>
#include <vector>

#include "app/script/RunCompare.h"
#include "core/SerializeHelper.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: run_compare SHOTS_A SHOTS_B USER_A USER_B\n", stderr);
        return 2;
    }
    std::vector<std::string> diffs = script::CompareShots(argv[1], argv[2]);
    for (std::string& d : script::CompareUserFolders(argv[3], argv[4], SerializeHelper::encryptKey))
        diffs.push_back(std::move(d));
    for (const std::string& d : diffs) std::fprintf(stderr, "%s\n", d.c_str());
    if (!diffs.empty()) return 1;
    std::puts("the runs match");
    return 0;
}
