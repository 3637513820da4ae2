// How fast does a large document load and save, and how much memory does it
// take? Writes the text of a document of 20,000 measurement items (under 2,000
// fuses of 100 boards of 10 objects), loads it with the real record decoder
// and result-text builder, and saves it again (the saved bytes must equal the
// text). Prints items per second for each step and the peak resident memory
// after each.
//
//   bench_docfile [measurement items]
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "document/DocumentFile.h"
#include "document/ResultRecordProcessor.h"
#include "platform/FileOps.h"

using namespace quendral;
using Clock = std::chrono::steady_clock;

namespace {

double PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// Records as installation testers send them: voltage, line impedance, loop
// impedance and RCD tests.
const char* const kRecords[] = {
    "F;1;0;0;1;0;0;230;229;1;50;",
    "F;4;2;0;C;20;5;100;0.1;2k;0.1;0.05;1;2;3;4;5;;2;",
    "F;5;0;1;0;0.45;512;0.44;0.05;B;16;0.4;",
    "F;6;0;1;0;30;12.5;0.8;18;",
};

// The document text, written directly (not through the model, so the load
// below starts from a heap that holds no document yet).
std::string GenerateText(int measurements, std::size_t& items) {
    Document header;
    header.data.InstrumentData.Name = "Installation tester";
    header.data.InstrumentData.HardwareVersion = "2.05-EU";
    std::string text = BuildDocumentText(header);
    const int perFuse = 10, fusesPerBoard = 20, boardsPerObject = 10;
    int id = 0, made = 0;
    auto block = [&](int parent, int previous, std::int32_t kind, const std::string& name) {
        ++id;
        text += "ID: " + std::to_string(id) + "\r\nPID: " + std::to_string(parent) +
                "\r\nBID: " + std::to_string(previous) + "\r\nName: " + name +
                "\r\nType: " + std::to_string(kind) + "\r\n";
        return id;
    };
    auto end = [&](int k) { text += "----------" + std::to_string(k) + "\r\n"; };
    int previousObject = -1;
    for (int o = 0; made < measurements; ++o) {
        const int obj = block(-1, previousObject, ikObject, "Object " + std::to_string(o));
        end(obj);
        previousObject = obj;
        int previousBoard = -1;
        for (int b = 0; b < boardsPerObject && made < measurements; ++b) {
            const int board = block(obj, previousBoard, ikBlock, "Board " + std::to_string(b));
            end(board);
            previousBoard = board;
            int previousFuse = -1;
            for (int f = 0; f < fusesPerBoard && made < measurements; ++f) {
                const int fuse = block(board, previousFuse, ikFuse, "F" + std::to_string(f));
                end(fuse);
                previousFuse = fuse;
                int previous = -1;
                for (int m = 0; m < perFuse && made < measurements; ++m, ++made) {
                    previous = block(fuse, previous, ikMeasurement, "M" + std::to_string(m));
                    text += "ResText: X#PNMeasurement " + std::to_string(made) +
                            "\r\nResText: X#PD01.02.2024  10:20:30\r\nFP_String: " +
                            kRecords[made % 4] + "\r\nFP_String: " + kRecords[(made + 1) % 4] +
                            "\r\n";
                    end(previous);
                }
            }
        }
    }
    items = static_cast<std::size_t>(id);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const int measurements = argc > 1 ? std::atoi(argv[1]) : 20000;
    const LanguageFile texts;  // no language file: every text "**"
    const FixedWidthWrapper wrapper(60);
    ResultRecordProcessor records(texts, wrapper);

    std::size_t items = 0;
    const std::string text = GenerateText(measurements, items);
    std::printf("document: %zu items (%d measurement items), %.1f MiB of text, peak %.0f MiB\n",
                items, measurements, static_cast<double>(text.size()) / (1024.0 * 1024.0),
                PeakMiB());

    auto start = Clock::now();
    LoadOptions options;
    options.records = &records;
    options.texts = &texts;
    Document doc;
    const LoadResult loaded = LoadDocument(doc, text, options);
    const double loadSeconds = Seconds(start);
    if (!loaded.ok || doc.tree.count() - 1 != items) {
        std::fprintf(stderr, "load failed: %s\n", loaded.errorText.c_str());
        return 1;
    }
    std::printf("load:  %.2f s, %.0f items/s, peak %.0f MiB\n", loadSeconds,
                static_cast<double>(items) / loadSeconds, PeakMiB());

    const auto folder =
        std::filesystem::temp_directory_path() / ("quendral-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    SaveOptions save;
    save.records = &records;
    start = Clock::now();
    const SaveResult saved = SaveDocument(doc, folder / "Bench.QDL", save);
    const double saveSeconds = Seconds(start);
    const auto written = platform::readFileBytes(folder / "Bench.QDL");
    std::filesystem::remove_all(folder);
    if (!saved.ok || !written || *written != text) {
        std::fprintf(stderr, "save failed or wrote other bytes\n");
        return 1;
    }
    std::printf("save:  %.2f s, %.0f items/s, peak %.0f MiB\n", saveSeconds,
                static_cast<double>(items) / saveSeconds, PeakMiB());
    return 0;
}
