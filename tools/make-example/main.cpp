// Builds the example document a newcomer opens first: one Object with a
// distribution board, its circuits (fuses and an RCD), an earth electrode, and
// measurement items holding real tester records of several families, one of
// them failing. Every record is decoded once here, so a record the decoder
// does not know stops the tool instead of reaching the example.
//
//   quendral-make-example [English.ini] [output.QDL]
//
// Defaults: resources/lang/English.ini and examples/Installation.QDL of the
// source tree. With QUENDRAL_EXAMPLE_DEBUG set, the result text of every
// record is printed, to check what the example will show.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "document/Document.h"
#include "document/DocumentFile.h"
#include "document/ResultRecordProcessor.h"
#include "model/LanguageTexts.h"
#include "results/text/LineWrapper.h"

namespace fs = std::filesystem;
using namespace quendral;

namespace {

struct Measurement {
    std::string record;       // the raw record as the tester sends it
    std::string graphString;  // a stored curve; empty: none
};

// An insulation test of 60 s at 500 V whose resistance climbs as the cable
// charges: the general graph format (header, a skipped part, then R;U;t points).
std::string InsulationCurve() {
    std::string s =
        "3;261013094500;500000000;1000000;1000000;2;520;480;500;1;60;0;30;1;"
        "\x14"
        "\x14";
    for (int t = 0; t <= 60; t += 2) {
        const double r = 20e6 + 230e6 * (1.0 - 1.0 / (1.0 + t / 8.0));
        const double u = 505 + (t % 4 == 0 ? 2 : 0);
        s += std::to_string(static_cast<long long>(r)) + ";" + std::to_string(u).substr(0, 5) +
             ";" + std::to_string(t) + ";\x14";
    }
    return s;
}

class ExampleBuilder {
  public:
    explicit ExampleBuilder(const LanguageTexts& texts) : processor_(texts, wrapper_) {}

    Document& document() { return doc_; }

    TreeItem* add(TreeItem* parent, std::int32_t kind, const std::string& name) {
        TStructItemData r;
        r.ID = doc_.newItemID();
        r.Type = kind;
        r.Name = name;
        r.Created = true;
        return doc_.tree.addLastChild(parent, TItemsData(r));
    }

    // A measurement item under parent holding records; false when a record
    // does not decode cleanly.
    bool measure(TreeItem* parent, const std::string& name,
                 const std::vector<Measurement>& records) {
        TreeItem* item = add(parent, ikMeasurement, name);
        TStructItemData& r = item->record();
        for (const auto& m : records) {
            r.FP_String.push_back(m.record);
            if (!m.graphString.empty()) r.GraphString = m.graphString;
        }
        bool clean = true;
        for (const auto& m : records) {
            TStructItemData probe = r;
            const bool unknown = processor_.decodeRecord(doc_.data, probe, m.record, 1, true);
            if (unknown || probe.ResText.empty()) {
                std::fprintf(stderr, "record the decoder does not know: %s\n", m.record.c_str());
                clean = false;
            }
            if (std::getenv("QUENDRAL_EXAMPLE_DEBUG"))
                for (const auto& line : probe.ResText)
                    std::fprintf(stderr, "  %s\n", line.c_str());
        }
        return clean;
    }

  private:
    FixedWidthWrapper wrapper_{80};
    ResultRecordProcessor processor_;
    Document doc_;
};

}  // namespace

int main(int argc, char** argv) {
    const fs::path source = QUENDRAL_SOURCE_DIR;
    const fs::path languageFile =
        argc > 1 ? fs::path(argv[1]) : source / "resources" / "lang" / "English.ini";
    const fs::path target = argc > 2 ? fs::path(argv[2]) : source / "examples" / "Installation.QDL";

    const LanguageFile texts = LanguageFile::load(languageFile);
    if (!texts.loaded()) {
        std::fprintf(stderr, "cannot read the language file %s\n", languageFile.c_str());
        return 1;
    }
    ExampleBuilder b(texts);
    Document& doc = b.document();
    TInstrumentData& tester = doc.data.InstrumentData;
    tester.Name = "Installation tester";
    tester.Model = "QT300";
    tester.FirmwareVersion = "1.42";
    tester.HardwareVersion = "3.10";
    tester.SerialNumber = "21460871";
    tester.CalibrationDate = "14.03.2026";
    TOperatorData& op = doc.data.OperatorData;
    op.Operator1 = "J. Harper";
    op.Operator2 = "Harper Electrical Ltd";
    op.TestSite1 = "Riverside Bakery";
    op.TestSite2 = "12 Mill Lane";
    op.TestSite3 = "Periodic inspection";

    TreeItem* root = doc.tree.createRoot(texts.GetLangText("AllItems_15"));
    TreeItem* object = b.add(root, ikObject, "Riverside Bakery");
    TreeItem* board = b.add(object, ikBlock, "DB1 Main board");
    bool clean = true;
    // Supply at the board: TN system, L-N 231 V, L-PE 230 V, N-PE 1 V, 50 Hz.
    clean &= b.measure(board, "Voltage", {{"F;1;0;0;1;0;0;231;230;1;50;", {}}});

    TreeItem* lights = b.add(board, ikFuse, "F1 Lighting");
    // Continuity of the protective conductor, 0.5 ohm against a 2 ohm limit.
    clean &= b.measure(lights, "Continuity PE", {{"F;3;1;0;2;0.5;0.49;0.51;1;;0.1;1;", {}}});
    // Insulation at 500 V: 250 Mohm against 1 Mohm, with its 60 s curve.
    clean &= b.measure(lights, "Insulation", {{"F;2;0;0;500;1M;250M;512;1;", InsulationCurve()}});
    // Fault loop impedance behind a B16 breaker.
    clean &= b.measure(lights, "Loop L-PE", {{"F;4;0;0;B;16;0.4;80;0.5;460;0.42;0.28;", {}}});

    TreeItem* sockets = b.add(board, ikFuse, "F2 Sockets kitchen");
    // Insulation failing: 0.35 Mohm against 1 Mohm (damp socket box).
    clean &= b.measure(sockets, "Insulation", {{"F;2;0;1;500;1M;0.35M;505;1;", {}}});
    clean &= b.measure(sockets, "Loop L-PE", {{"F;4;0;0;B;16;0.4;80;0.62;371;0.55;0.29;", {}}});

    TreeItem* rcd = b.add(board, ikRCD, "RCD1 30 mA");
    // Trip time at rated current and the automatic test of a 30 mA RCD.
    clean &= b.measure(rcd, "RCD trip time", {{"F;6;0;0;1;30m;A;x1;50;25m;4;", {}}});
    clean &= b.measure(rcd, "RCD auto test",
                       {{"F;6;2;0;1;30m;AC;50;10m;11m;12m;13m;14m;15m;3;16m;17m;", {}}});

    TreeItem* earthing = b.add(object, ikEarthing, "Earth electrode");
    // Earth resistance, 3.5 ohm against a 10 ohm limit.
    clean &= b.measure(earthing, "Earth R", {{"F;8;2;0;10;3.5;1;", {}}});

    if (!clean) return 1;
    fs::create_directories(target.parent_path());
    const SaveResult saved = SaveDocument(doc, target);
    if (!saved.ok) {
        std::fprintf(stderr, "cannot write %s\n", target.c_str());
        return 1;
    }
    std::printf("%s\n", target.c_str());
    return 0;
}
