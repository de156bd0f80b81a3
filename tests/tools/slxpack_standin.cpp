// Stands in for the packing tool in tests: records how it was started in
// packlog.txt beside itself and writes the packed file where the real tool
// would, the program directory (the parent of Tools/), named after the
// document without ".xml".
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    std::error_code ec;
    const fs::path self = fs::weakly_canonical(fs::path(argv[0]), ec);
    const fs::path toolDir = self.parent_path();
    std::ofstream log(toolDir / "packlog.txt", std::ios::app);
    log << "cwd=" << fs::current_path(ec).string();
    for (int i = 1; i < argc; ++i)
        log << "|" << argv[i];
    log << "\n";
    if (argc < 3)
        return 2;
    const fs::path document = argv[2];
    std::ifstream in(document, std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << document << "\n";
        return 1;
    }
    std::ofstream out(toolDir.parent_path() / document.stem(), std::ios::binary);
    out << "PACKED " << argv[1] << "\n" << in.rdbuf();
    return 0;
}
