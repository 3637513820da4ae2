/*
 * Judges pass/fail verdicts over the item tree. EvaluateAllItems resets each measurement item to
 * pass, decodes its measurement records one by one into a single shared TResultsData and hands
 * each result to EvaluateResult, which maps the function code through JudgementOfCode and
 * ResultStatusOfCode to a status byte and may lower the item's status. EvaluateStructureItems runs
 * only after that: it derives each structure item from its measurement children, then raises
 * circuit items from their child items, pass after pass, until nothing changes.
 */
#include "document/view/Evaluation.h"

#include <charconv>
#include <string>
#include <vector>

#include "results/ResultDecoder.h"

namespace quendral {

CodeJudgement JudgementOfCode(std::int32_t code) {
    switch (code) {
        case 201:
        case 202:
        case 204:
        case 206:
        case 207:
            return CodeJudgement::NothingToJudge;
        default:
            break;
    }
    // The probe's contents never matter, since only whether ResultStatusOfCode has a case for code
    // decides between ResultStatus and LeaveAsItIs. A code added to that switch is therefore
    // judged by its status without changes here.
    TResultsData probe;
    return ResultStatusOfCode(probe, code) ? CodeJudgement::ResultStatus
                                           : CodeJudgement::LeaveAsItIs;
}

// Several codes read one function's status: for example 2, 18, 55, 102 and 116 all give Funct_ISO.
// Any unlisted code, negatives included, gives nullopt.
std::optional<std::uint8_t> ResultStatusOfCode(const TResultsData& r, std::int32_t code) {
    switch (code) {
        case 1:
        case 51:
        case 101:
            return r.Funct_VOLT.Status;
        case 2:
        case 18:
        case 55:
        case 102:
        case 116:
            return r.Funct_ISO.Status;
        case 3:
        case 56:
        case 103:
            return r.Funct_CONT.Status;
        case 4:
        case 52:
        case 104:
            return r.Funct_ZLINE.Status;
        case 5:
        case 53:
        case 105:
            return r.Funct_ZLOOP.Status;
        case 6:
        case 54:
        case 106:
            return r.Funct_RCD.Status;
        case 8:
        case 57:
        case 73:
        case 108:
            return r.Funct_EARTH.Status;
        case 9:
        case 58:
        case 109:
            return r.Funct_CURRENT.Status;
        case 13:
        case 113:
            return r.Funct_SENSOR.Status;
        case 14:
        case 69:
        case 114:
            return r.Funct_IMD.Status;
        case 15:
        case 68:
        case 115:
            return r.Funct_ISFL.Status;
        case 16:
            return r.Funct_VISUAL.Status;
        case 17:
            return r.Funct_ERTCONT.Status;
        case 19:
        case 26:
            return r.Funct_POLAR.Status;
        case 20:
            return r.Funct_CorrCONN.Status;
        case 21:
            return r.Funct_FOLTLOOP.Status;
        case 22:
            return r.Funct_FULSCHED.Status;
        case 23:
            return r.Funct_DOMSCHED.Status;
        case 24:
            return r.Funct_FUNCTION.Status;
        case 25:
        case 61:
        case 63:
        case 125:
            return r.Funct_RING.Status;
        case 27:
        case 62:
        case 127:
            return r.Funct_CONTAT.Status;
        case 28:
        case 41:
            return r.Funct_VARISTOR.Status;
        case 29:
            return r.Funct_LOOP_Re.Status;
        case 30:
            return r.Funct_REBT_02.Status;
        case 31:
            return r.Funct_REBT_73.Status;
        case 32:
            return r.Funct_REBT_75.Status;
        case 35:
            return r.Funct_INC_NEUTR.Status;
        case 40:
            return r.Funct_RPE.Status;
        case 42:
            return r.Funct_Zs.Status;
        case 43:
            return r.Funct_VISUAL_EAS.Status;
        case 64:
            return r.Funct_SOCKET.Status;
        case 65:
            return r.Funct_POWER.Status;
        case 66:
            return r.Funct_SOLAR.Status;
        case 67:
            return r.Funct_UIf.Status;
        case 71:
            return r.Funct_CONTVOLT.Status;
        case 72:
            return r.Funct_STEPVOLT.Status;
        case 80:
            return r.Funct_RES_MICRO.Status;
        default:
            return std::nullopt;
    }
}

bool EvaluateResult(TStructItemData& item, const TResultsData& results) {
    // A result without a function code ends the item's judging at once (true), before any manual
    // status is looked at.
    if (results.FunctCode.empty()) {
        item.Status = isNoFunctionCode;
        return true;
    }
    // A manual status wins over every decoded record. Returning false lets the caller go on, and
    // each later record sets the same manual status again.
    if (item.ManualStatus != kNoManualStatus) {
        item.Status = item.ManualStatus;
        return false;
    }
    std::int32_t code = 0;
    const std::string& text = results.FunctCode;
    // The whole text must be a base-10 integer: "12x" stops at the x and fails the end check.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
    // The decoder only names codes it knows, all of them numbers; anything
    // else is left unjudged.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    switch (JudgementOfCode(code)) {
        case CodeJudgement::NothingToJudge:
            item.Status = isNothingToJudge;
            return false;
        case CodeJudgement::LeaveAsItIs:
            return false;
        case CodeJudgement::ResultStatus:
            break;
    }
    // ResultStatus is returned only for codes that ResultStatusOfCode maps, so the optional holds
    // a value here.
    const std::uint8_t status = *ResultStatusOfCode(results, code);
    // Status 0 leaves the item as it is, which is pass after the reset in EvaluateAllItems. Status
    // 1 fails the item and stops judging. Any other byte gives no verdict but keeps judging, so a
    // later record may still fail the item.
    if (status == 0) return false;
    if (status == 1) {
        item.Status = isFail;
        return true;
    }
    item.Status = isNoVerdict;
    return false;
}

void EvaluateStructureItems(ItemTree& tree) {
    const std::vector<TreeItem*> items = tree.treeOrder();
    const TreeItem* root = tree.root();
    for (TreeItem* item : items) {
        if (item == root) continue;
        TStructItemData& r = item->record();
        if (IsMeasurementKind(r.Type)) continue;
        // One failing child decides at once, and any other non-pass child makes the result no
        // verdict. With no judged child the item gets isNothingToJudge. For example, children
        // pass, no verdict and fail give fail, while children pass and nothing-to-judge give pass.
        std::uint8_t status = isPass;
        bool judged = false;
        for (std::size_t i = 0; i < item->childCount(); ++i) {
            const TStructItemData& c = item->child(i)->record();
            if (!IsMeasurementKind(c.Type) || c.Status == isNothingToJudge) continue;
            judged = true;
            if (c.Status == isFail) {
                status = isFail;
                break;
            }
            if (c.Status != isPass) status = isNoVerdict;
        }
        r.Status = judged ? status : std::uint8_t{isNothingToJudge};
    }
    // Circuit items take the verdicts of the circuit items below them; boards
    // (kinds 1 to 4) keep their own. Each pass can only raise a status, so
    // the repetition ends.
    for (bool changed = true; changed;) {
        changed = false;
        for (TreeItem* item : items) {
            TStructItemData& r = item->record();
            // Failed items can rise no further and are skipped.
            if (r.Type < ikFuse || IsMeasurementKind(r.Type) || r.Status == isFail) continue;
            bool anyFail = false, anyOpen = false;
            for (std::size_t i = 0; i < item->childCount(); ++i) {
                const TStructItemData& c = item->child(i)->record();
                if (IsMeasurementKind(c.Type) || (c.Type >= ikBlock && c.Type <= ikMPE)) continue;
                if (c.Status == isFail)
                    anyFail = true;
                else if (c.Status == isNoVerdict)
                    anyOpen = true;
            }
            const std::uint8_t v = anyFail   ? std::uint8_t{isFail}
                                   : anyOpen ? std::uint8_t{isNoVerdict}
                                             : std::uint8_t{isPass};
            // Only upward moves happen: pass may become no verdict or fail, and no verdict only
            // fail. An item at isNothingToJudge keeps it. When the list puts a parent before its
            // child, a raise reaches the parent on the next pass. With three circuit levels and a
            // failing bottom item, pass one raises the middle, pass two the top, and pass three
            // changes nothing and ends the loop.
            const std::uint8_t before = r.Status;
            if (r.Status == isPass)
                r.Status = v;
            else if (r.Status == isNoVerdict && v == isFail)
                r.Status = isFail;
            if (r.Status != before) changed = true;
        }
    }
}

void EvaluateAllItems(Document& doc, const LanguageTexts& texts) {
    TResultsData results;
    const std::string_view variant = doc.data.InstrumentData.MarketVariant;
    const TreeItem* root = doc.tree.root();
    doc.tree.forEachInTreeOrder([&](TreeItem* item) {
        if (item == root) return;
        TStructItemData& r = item->record();
        if (!IsMeasurementKind(r.Type)) return;
        // Judged afresh: a record only ever lowers the verdict of a passing item.
        r.Status = isPass;
        for (const std::string& record : r.FP_String) {
            // A line that is no measurement record leaves the decode of the
            // record before it in place; judging that again would count a
            // verdict twice or judge another item's record.
            if (record.empty() || record.front() != 'F') continue;
            const TDecodeOutcome out =
                DecodeResultRecord(record, r.ProtVer, variant, texts, results, nullptr);
            // Records that fail to decode are skipped. A true from EvaluateResult stops at that
            // record, so later records go unjudged.
            if (!out.Decoded) continue;
            if (EvaluateResult(r, results)) break;
        }
    });
    // Structure items are judged only after every measurement item has its final status.
    EvaluateStructureItems(doc.tree);
}

}  // namespace quendral
