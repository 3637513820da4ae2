// The Structure commands in the running main window: New Structure, the add
// tool buttons, the name box, Delete item with its question, the kind menu,
// drag and drop within and between document windows, and the enabled state
// of the commands for documents and selection.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "AppTestSupport.h"
#include "app/DocumentWindowAdapter.h"
#include "app/StartUp.h"
#include "app/StructureCommands.h"
#include "app/StructureNamesDialog.h"
#include "document/ui/DocumentChildWindow.h"
#include "model/AttachmentFolder.h"
#include "platform/IniFile.h"

namespace fs = std::filesystem;

namespace quendral::app {
namespace {

using test::TempDir;

// Each line gives a text key with its number and the text shown for it. They are appended to the
// English texts, so the structure commands find their captions and messages, such as "New
// structure" in new window titles and "Too deep" in refusals.
std::string StructureTexts() {
    return "NewStructure_25=New "
           "structure\nlabConnection_15=Connection\nlabObject_15=Object\nlabBlock_15=Block\n"
           "labFuse_15=Fuse\nlabRCD_15=Rcd\nlabLightRod_15=Rod\nlabInverter_15=Inverter\n"
           "labPanel_15=Panel\nlabString_15=String\nlabMPE_15=Mpe\nlabFloor_15=Floor\nlabRoom_15="
           "Room\n"
           "msgDelItemConfirm_3=Delete item\nmsgMaxLevel_35=Too deep\n"
           "mmStrAddLightRod_15=Lightning rod\nmmStrAddMPE_15=MPE\n";
}

class StructureCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // gtest builds a new fixture for every test, so each one gets its own folder tree,
        // resource files and settings, and nothing carries over between tests.
        paths_ = test::MakePaths(root_.path());
        test::MakeResources(paths_.resourceDir, test::DefaultMainIni(),
                            test::EnglishTexts() + StructureTexts());
    }

    // Each call starts a whole program with the fixture's fakes standing in for the settings,
    // messages, printers, file dialogs, links and document windows; the main window stays owned by
    // started_.
    MainWindow& Start() {
        StartupServices s;
        s.paths = paths_;
        s.settings = &settings_;
        s.messages = &messages_;
        s.printers = &printers_;
        s.fileDialogs = &dialogs_;
        s.urls = &urls_;
        s.documents = &documents_;
        // No pause and no wait window, so start-up runs straight through.
        s.waitPauseMs = 0;
        s.showWaitWindow = false;
        // A start that asked to end would leave no main window to use below.
        started_ = StartQuendral(s, {});
        EXPECT_FALSE(started_.endRequested);
        MainWindow& w = *started_.mainWindow;
        // The commands are built on the running window and the window factory, with two names
        // files: the list from the resources and a user copy under the config folder, which the
        // names dialog test reads back after accepting.
        commands_ = std::make_unique<StructureCommands>(
            w, documents_,
            StructureNamesFiles{paths_.structureNamesFile(),
                                paths_.configDir / "StructureNames.ini"});
        return w;
    }

    ui::DocumentChildWindow& Active(MainWindow& w) {
        // The active window is reached through the adapter; callers expect a document window to be
        // open.
        ui::DocumentChildWindow* window = DocumentChildWindowOf(w.activeDocumentWindow());
        EXPECT_NE(window, nullptr);
        return *window;
    }

    // Returns the first item in tree order with exactly that name, or nullptr when none has it.
    static TreeItem* ByName(ui::DocumentChildWindow& window, const std::string& name) {
        for (TreeItem* i : window.document().tree.treeOrder())
            if (i->record().Name == name) return i;
        return nullptr;
    }

    // "name(ID)" of every item in tree order, children indented by their level.
    static std::vector<std::string> Tree(ui::DocumentChildWindow& window) {
        // The root has level 0 and no indent, so a new structure reads "All items(0)" followed by
        // "  Object1(1)".
        std::vector<std::string> lines;
        window.document().tree.forEachInTreeOrder([&](const TreeItem* item) {
            lines.push_back(std::string(static_cast<std::size_t>(item->level()) * 2, ' ') +
                            item->record().Name + "(" + std::to_string(item->record().ID) + ")");
        });
        return lines;
    }

    // The add commands enabled now, by kind.
    static std::vector<std::int32_t> EnabledAdds(MainWindow& w) {
        std::vector<std::int32_t> kinds;
        // The add commands run contiguously from AddObject to AddString, and a kind is the offset
        // plus one: AddObject is kind 1, and AddObject plus 4 is kind 5, which adds a Fuse.
        for (int c = static_cast<int>(Command::AddObject);
             c <= static_cast<int>(Command::AddString); ++c)
            if (w.action(static_cast<Command>(c))->isEnabled())
                kinds.push_back(c - static_cast<int>(Command::AddObject) + 1);
        return kinds;
    }

    static void Add(MainWindow& w, std::int32_t kind) {
        // Maps a kind back to its command; the assertion keeps a test from adding through a
        // command the rules have disabled.
        const auto c = static_cast<Command>(static_cast<int>(Command::AddObject) + kind - 1);
        ASSERT_TRUE(w.action(c)->isEnabled()) << "kind " << kind;
        w.action(c)->trigger();
    }

    TempDir root_;
    platform::ProgramPaths paths_;
    platform::MemorySettingsStore settings_;
    test::ScriptedMessages messages_;
    test::ScriptedFileDialogs dialogs_;
    test::RecordingUrlOpener urls_;
    test::FixedPrinters printers_{{QStringLiteral("Print to PDF file")}};
    DocumentChildWindowFactory documents_;
    StartupResult started_;
    std::unique_ptr<StructureCommands> commands_;
};

TEST_F(StructureCommandsTest, NewStructureHoldsTheRootAndOneObject) {
    MainWindow& w = Start();
    // New Structure is enabled even with no document open.
    EXPECT_TRUE(w.action(Command::StructNew)->isEnabled());
    w.action(Command::StructNew)->trigger();
    ASSERT_EQ(w.documentWindowCount(), 1);
    auto& doc = Active(w);
    // A new structure holds the root "All items" with ID 0 and ShowIndex -1, plus one Object with
    // ID 1.
    EXPECT_EQ(Tree(doc), (std::vector<std::string>{"All items(0)", "  Object1(1)"}));
    EXPECT_EQ(doc.document().tree.root()->record().ShowIndex, -1);
    EXPECT_EQ(doc.document().data.FileName, fs::path("New structure1"));
    EXPECT_FALSE(doc.document().data.SavedToFile);
    EXPECT_EQ(doc.windowTitle(), QStringLiteral("New structure1"));
    w.action(Command::StructNew)->trigger();
    // Each New Structure counts the name on, so the second window is "New structure2".
    EXPECT_EQ(Active(w).document().data.FileName, fs::path("New structure2"));
    EXPECT_EQ(w.documentWindowCount(), 2);
}

TEST_F(StructureCommandsTest, ToolButtonsAddUnderTheSelectionByTheChildRules) {
    MainWindow& w = Start();
    // No document: nothing can be added or deleted.
    EXPECT_EQ(EnabledAdds(w), std::vector<std::int32_t>{});
    EXPECT_FALSE(w.deleteButton()->isEnabled());
    w.action(Command::StructNew)->trigger();
    auto& doc = Active(w);
    // The root is selected: only an Object.
    EXPECT_EQ(EnabledAdds(w), std::vector<std::int32_t>{1});
    EXPECT_FALSE(w.deleteButton()->isEnabled());
    // Cleared here so the checks below show that adding marks the document modified.
    doc.document().data.Modified = false;

    TreeItem* object = ByName(doc, "Object1");
    doc.selectItem(object);
    // Allowed children by kind: under an Object kinds 2, 3, 4, 11 and 15; under a Block 2, 5, 6,
    // 12 and 13; under an Inverter 16 and 17; under a String 16; under a Fuse 2, 5, 6 and 14; a
    // Panel takes none.
    EXPECT_EQ(EnabledAdds(w), (std::vector<std::int32_t>{2, 3, 4, 11, 15}));
    EXPECT_TRUE(w.deleteButton()->isEnabled());
    // IDs follow creation order: Block1 2, Block2 3, the Inverter 4, then Fuse1 5, Fuse2 6,
    // String1 7, Panel1 8 and Object2 9, as the final tree shows.
    Add(w, 2);
    Add(w, 2);
    Add(w, 15);
    // Adding leaves the selection on the parent, so all three adds went under Object1.
    EXPECT_EQ(doc.selectedItem(), object);  // the selection stays
    EXPECT_TRUE(doc.document().data.Modified);

    doc.selectItem(ByName(doc, "Block1"));
    EXPECT_EQ(EnabledAdds(w), (std::vector<std::int32_t>{2, 5, 6, 12, 13}));
    Add(w, 5);
    Add(w, 5);
    doc.selectItem(ByName(doc, "Inverter1"));
    EXPECT_EQ(EnabledAdds(w), (std::vector<std::int32_t>{16, 17}));
    Add(w, 17);
    doc.selectItem(ByName(doc, "String1"));
    EXPECT_EQ(EnabledAdds(w), std::vector<std::int32_t>{16});
    Add(w, 16);
    doc.selectItem(ByName(doc, "Panel1"));
    EXPECT_EQ(EnabledAdds(w), std::vector<std::int32_t>{});
    // A Panel takes no children but can still be deleted.
    EXPECT_TRUE(w.deleteButton()->isEnabled());
    // An Object always goes under the root, whatever is selected.
    doc.selectItem(ByName(doc, "Fuse2"));
    EXPECT_EQ(EnabledAdds(w), (std::vector<std::int32_t>{2, 5, 6, 14}));
    // The rules keep AddObject off while a Fuse is selected, so it is switched on by hand to show
    // where an Object lands.
    w.action(Command::AddObject)->setEnabled(true);
    w.action(Command::AddObject)->trigger();

    EXPECT_EQ(Tree(doc), (std::vector<std::string>{
                             "All items(0)", "  Object1(1)", "    Block1(2)", "      Fuse1(5)",
                             "      Fuse2(6)", "    Block2(3)", "    Inverter1(4)",
                             "      String1(7)", "        Panel1(8)", "  Object2(9)"}));
    // A new Fuse plans every measure of its kind.
    EXPECT_EQ(ByName(doc, "Fuse1")->record().MeasureFlags[0], 255);
}

TEST_F(StructureCommandsTest, AddingBelowLevelTenIsRefused) {
    MainWindow& w = Start();
    w.action(Command::StructNew)->trigger();
    auto& doc = Active(w);
    TreeItem* parent = ByName(doc, "Object1");
    // Blocks nest: levels 2 to 10.
    for (int level = 2; level <= 10; ++level) {
        doc.selectItem(parent);
        Add(w, 2);
        // Each new Block is the last child of the one before it, one level deeper.
        parent = parent->lastChild();
    }
    ASSERT_EQ(parent->level(), 10);
    // The item count before the refused add, which must not change.
    const std::size_t count = doc.document().tree.count();
    doc.selectItem(parent);
    // A Fuse under the level-10 item would reach level 11, so the command only shows the message.
    Add(w, 5);
    EXPECT_EQ(doc.document().tree.count(), count);
    EXPECT_EQ(messages_.texts(), std::vector<QString>{QStringLiteral("Too deep")});
}

TEST_F(StructureCommandsTest, TheNameBoxRenamesAndAnOfferedNameBecomesTheDefault) {
    MainWindow& w = Start();
    // The window is shown and events are processed so the name box can really take focus, which
    // the test asserts before editing.
    w.show();
    w.action(Command::StructNew)->trigger();
    auto& doc = Active(w);
    doc.selectItem(ByName(doc, "Object1"));
    Add(w, 2);
    doc.document().data.Modified = false;
    TreeItem* block = ByName(doc, "Block1");
    doc.selectItem(block);
    doc.nameBox()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(doc.nameBox()->hasFocus());
    doc.nameBox()->setEditText("Main");
    // Ending the edit renames the item and marks the document modified.
    doc.finishNameEdit();
    EXPECT_EQ(block->record().Name, "Main");
    EXPECT_TRUE(doc.document().data.Modified);
    // The kind's list offers "BLOCK": picking it makes it the default name.
    EXPECT_EQ(commands_->names().offeredNames(2), std::vector<std::string>{"BLOCK"});
    // Setting the text to an offered name is enough, with no finishing step, to make it the
    // default and store it under the settings key BLOCK.
    doc.nameBox()->setEditText("BLOCK");
    EXPECT_EQ(commands_->names().defaultName(2), "BLOCK");
    EXPECT_EQ(settings_.readString("BLOCK"), "BLOCK");
    doc.selectItem(ByName(doc, "Object1"));
    Add(w, 2);
    // "BLOCK" without a number counts nothing: the next one is BLOCK1.
    EXPECT_NE(ByName(doc, "BLOCK1"), nullptr);
}

TEST_F(StructureCommandsTest, DeleteAsksAndDeletesTheSubtree) {
    MainWindow& w = Start();
    w.action(Command::StructNew)->trigger();
    auto& doc = Active(w);
    doc.selectItem(ByName(doc, "Object1"));
    Add(w, 2);
    doc.selectItem(ByName(doc, "Block1"));
    Add(w, 5);
    doc.document().data.Modified = false;
    w.updateStructureMenu();
    EXPECT_TRUE(w.action(Command::StructDelete)->isEnabled());

    messages_.answers = {MessageAnswer::No};
    w.deleteButton()->trigger();
    // The question puts two spaces before the item name and one before the question mark, under
    // the title Confirmation; answering No leaves both the item and the modified flag alone.
    EXPECT_EQ(messages_.shown.back(),
              (test::ShownMessage{"Delete item  Block1 ?", "Confirmation", true}));
    EXPECT_NE(ByName(doc, "Block1"), nullptr);
    EXPECT_FALSE(doc.document().data.Modified);

    messages_.answers = {MessageAnswer::Yes};
    w.action(Command::StructDelete)->trigger();
    // Yes removes Block1 together with its Fuse and selects the parent.
    EXPECT_EQ(Tree(doc), (std::vector<std::string>{"All items(0)", "  Object1(1)"}));
    EXPECT_TRUE(doc.document().data.Modified);
    EXPECT_EQ(doc.selectedItem(), ByName(doc, "Object1"));

    // Deleting the root leaves a new, empty root.
    doc.selectItem(doc.document().tree.root());
    w.updateStructureMenu();
    EXPECT_FALSE(w.action(Command::StructDelete)->isEnabled());  // the menu rule
    messages_.answers = {MessageAnswer::Yes};
    // Switched on by hand to reach the root deletion the menu forbids. The new root takes ID 4,
    // the next after the last used ID 3 (Object1 1, Block1 2, Fuse1 3).
    w.action(Command::StructDelete)->setEnabled(true);
    w.action(Command::StructDelete)->trigger();
    EXPECT_EQ(Tree(doc), (std::vector<std::string>{"All items(4)"}));
}

TEST_F(StructureCommandsTest, DeletedAttachmentsGoOnlyWhenTheDocumentIsSaved) {
    const fs::path file = root_ / "docs" / "plant.QDL";
    fs::create_directories(file.parent_path());
    test::WriteSampleDocument(file);
    // The saved document numbers its items 1, 2, ... in tree order: F1 is 3.
    const fs::path folder = AttachmentFolderOf(file);
    fs::create_directories(folder);
    const fs::path photo = folder / "F1_3_photo.jpg";
    test::WriteFile(photo, "jpeg");
    const fs::path other = folder / "Board_2_plan.pdf";
    test::WriteFile(other, "pdf");

    // The pass without saving runs first, because the saving pass deletes the files the other pass
    // checks.
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "saved" : "closed without saving");
        MainWindow& w = Start();
        // Both passes open the same file, which the unsaved pass leaves unchanged on disk.
        w.openDocument(file);
        auto& doc = Active(w);
        ASSERT_NE(ByName(doc, "F1"), nullptr);
        ASSERT_EQ(ByName(doc, "F1")->record().ID, 3);
        doc.selectItem(ByName(doc, "Board"));
        messages_.answers = {MessageAnswer::Yes};
        // Board (ID 2) goes together with its child F1, so both attachments, named by item name
        // and ID, belong to deleted items.
        w.action(Command::StructDelete)->trigger();
        ASSERT_EQ(ByName(doc, "F1"), nullptr);
        // Nothing on disk changed yet.
        EXPECT_TRUE(fs::exists(photo));
        EXPECT_TRUE(fs::exists(other));
        if (save) {
            // Only the save removes the files of deleted items.
            w.action(Command::FileSave)->trigger();
            EXPECT_FALSE(fs::exists(photo));
            EXPECT_FALSE(fs::exists(other));
            EXPECT_FALSE(fs::exists(folder));  // the empty folder goes
        } else {
            messages_.answers = {MessageAnswer::No};  // save the changes? No
            // Closing without saving must leave both files in place.
            w.closeActiveDocument();
            EXPECT_EQ(w.documentWindowCount(), 0);
            EXPECT_TRUE(fs::exists(photo));
            EXPECT_TRUE(fs::exists(other));
            EXPECT_EQ(test::ListTree(folder),
                      (std::vector<std::string>{"Board_2_plan.pdf", "F1_3_photo.jpg"}));
        }
        // The commands were built on this window, so they are dropped first, and the next pass
        // starts a fresh program.
        commands_.reset();
        started_.mainWindow.reset();
    }
}

TEST_F(StructureCommandsTest, ARenamedItemsAttachmentTakesItsNameAtTheSave) {
    const fs::path file = root_ / "docs" / "plant.QDL";
    fs::create_directories(file.parent_path());
    test::WriteSampleDocument(file);
    const fs::path folder = AttachmentFolderOf(file);
    fs::create_directories(folder);
    test::WriteFile(folder / "F1_3_photo.jpg", "jpeg");
    MainWindow& w = Start();
    w.show();
    w.openDocument(file);
    auto& doc = Active(w);
    TreeItem* fuse = ByName(doc, "F1");
    ASSERT_NE(fuse, nullptr);
    doc.selectItem(fuse);
    doc.nameBox()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(doc.nameBox()->hasFocus());
    doc.nameBox()->setEditText("Main");
    // The rename alone does not touch the folder. At the save the file keeps its ID part and takes
    // the new name, so F1_3_photo.jpg becomes Main_3_photo.jpg.
    doc.finishNameEdit();
    EXPECT_EQ(fuse->record().Name, "Main");
    // Until the save, the file still carries the old name.
    EXPECT_EQ(test::ListTree(folder), std::vector<std::string>{"F1_3_photo.jpg"});
    w.action(Command::FileSave)->trigger();
    EXPECT_EQ(test::ListTree(folder), std::vector<std::string>{"Main_3_photo.jpg"});
}

TEST_F(StructureCommandsTest, ThePopupOpensOnlyPlainAttachmentFilesAndDeletes) {
    const fs::path file = root_ / "docs" / "plant.QDL";
    fs::create_directories(file.parent_path());
    test::WriteSampleDocument(file);
    const fs::path folder = AttachmentFolderOf(file);
    fs::create_directories(folder);
    const fs::path photo = folder / "F1_3_photo.jpg";
    const fs::path tool = folder / "F1_3_tool.sh";
    test::WriteFile(photo, "jpeg");
    test::WriteFile(tool, "#!/bin/sh\n");
    // The second attachment is made executable, so the popup has to tell it apart from the plain
    // photo.
    fs::permissions(tool, fs::perms::owner_exec, fs::perm_options::add);
    std::vector<fs::path> opened;
    // The desktop opener is replaced by a recorder that reports success, so opened lists every
    // file handed over.
    documents_.setOpenFile([&opened](const fs::path& f) {
        opened.push_back(f);
        return true;
    });
    MainWindow& w = Start();
    w.openDocument(file);
    auto& doc = Active(w);
    QMenu* popup = doc.editPopup();
    // The popup puts Delete first and the attachments submenu fourth; the name checks catch any
    // change to that order.
    QAction* remove = popup->actions()[0];
    QAction* attachments = popup->actions()[3];
    ASSERT_EQ(remove->objectName(), "pmDelete");
    ASSERT_EQ(attachments->objectName(), "pmAttachments");

    doc.selectItem(doc.document().tree.root());
    // On the root, Delete is off and the attachments submenu is hidden.
    doc.prepareEditPopup(true);
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_FALSE(attachments->isVisible());

    doc.selectItem(ByName(doc, "F1"));
    doc.prepareEditPopup(true);
    EXPECT_TRUE(remove->isEnabled());
    ASSERT_TRUE(attachments->isVisible());
    QStringList entries;
    for (QAction* a : attachments->menu()->actions())
        entries << a->text();
    // Sorted, because only the set of entries is checked, not their order.
    entries.sort();
    EXPECT_EQ(entries, (QStringList{"F1_3_photo.jpg", "F1_3_tool.sh"}));
    for (QAction* a : attachments->menu()->actions())
        a->trigger();
    // The program file is never handed to the desktop.
    EXPECT_EQ(opened, std::vector<fs::path>{photo});
    // Both refusals of the executable file are silent: the only message recorded is the one for
    // the missing photo, and opened still holds just the photo.
    EXPECT_EQ(doc.openAttachment(tool), AttachmentOpenCheck::Refused);
    fs::remove(photo);
    EXPECT_EQ(doc.openAttachment(photo), AttachmentOpenCheck::Missing);
    EXPECT_EQ(messages_.texts(), std::vector<QString>{QStringLiteral("No such file")});
    EXPECT_EQ(opened.size(), 1u);

    // Delete in the popup asks like the menu entry.
    messages_.answers = {MessageAnswer::Yes};
    // The popup's Delete asks the same question, and Yes removes F1.
    remove->trigger();
    EXPECT_EQ(ByName(doc, "F1"), nullptr);
    EXPECT_TRUE(messages_.shown.back().question);
}

TEST_F(StructureCommandsTest, RedefineAllGivesDownloadedItemsAKindByTheirLevel) {
    MainWindow& w = Start();
    w.action(Command::StructNew)->trigger();
    auto& doc = Active(w);
    TreeItem* object = ByName(doc, "Object1");
    doc.selectItem(object);
    Add(w, 2);
    TreeItem* block = ByName(doc, "Block1");
    doc.selectItem(block);
    Add(w, 5);
    // ikUnknownInstrumentItem marks items of no known kind; the items at levels 1 to 3 are set to
    // it by hand.
    object->record().Type = ikUnknownInstrumentItem;
    block->record().Type = ikUnknownInstrumentItem;
    ByName(doc, "Fuse1")->record().Type = ikUnknownInstrumentItem;
    doc.document().data.Modified = false;
    w.updateStructureMenu();
    ASSERT_TRUE(w.action(Command::StructRedefineAll)->isEnabled());
    w.action(Command::StructRedefineAll)->trigger();
    // The new kind follows the level: level 1 becomes an Object, level 2 a Block and level 3 a
    // Fuse.
    EXPECT_EQ(object->record().Type, ikObject);
    EXPECT_EQ(block->record().Type, ikBlock);
    EXPECT_EQ(ByName(doc, "Fuse1")->record().Type, ikFuse);
    // The change marks the document modified, and the selection stays on the Block.
    EXPECT_TRUE(doc.document().data.Modified);
    // The add commands follow the selected item's new kind.
    EXPECT_EQ(doc.selectedItem(), block);
    EXPECT_EQ(EnabledAdds(w), (std::vector<std::int32_t>{2, 5, 6, 12, 13}));
}

TEST_F(StructureCommandsTest, TheKindMenuOffersTheKindsTheRulesAllow) {
    MainWindow& w = Start();
    w.action(Command::StructNew)->trigger();
    auto& doc = Active(w);
    doc.selectItem(ByName(doc, "Object1"));
    Add(w, 2);
    Add(w, 2);
    TreeItem* block = ByName(doc, "Block1");
    doc.selectItem(block);
    // A Block under an Object may turn into any other child kind the Object allows, 3, 4, 11 or
    // 15, but not into its own kind 2; the root may change into nothing.
    EXPECT_EQ(doc.changeableKinds(), (std::vector<std::int32_t>{3, 4, 11, 15}));
    doc.selectItem(doc.document().tree.root());
    EXPECT_EQ(doc.changeableKinds(), std::vector<std::int32_t>{});

    // Through the menu: its entries are enabled as it opens.
    doc.selectItem(block);
    QMenu* menu = doc.kindMenu();
    // There is one entry per kind, so entry i stands for kind i + 1.
    ASSERT_EQ(menu->actions().size(), 17);
    // The entries are only enabled as the menu opens, so the signal is emitted by hand.
    emit menu->aboutToShow();
    QStringList enabled;
    for (QAction* a : menu->actions())
        if (a->isEnabled()) enabled << a->objectName();
    EXPECT_EQ(enabled, (QStringList{"pmLightRod", "pmMPE", "pmFloor", "pmInverter"}));
    doc.document().data.Modified = false;
    // Entry 2 is kind 3; the type changes while the name stays Block1.
    menu->actions()[2]->trigger();  // Lightning rod
    EXPECT_EQ(block->record().Type, 3);
    EXPECT_EQ(block->record().Name, "Block1");
    EXPECT_TRUE(doc.document().data.Modified);
    // The add commands follow the new kind.
    EXPECT_EQ(EnabledAdds(w), (std::vector<std::int32_t>{7, 8}));
    // A refused kind changes nothing.
    EXPECT_FALSE(doc.changeSelectedKind(5));
    EXPECT_EQ(block->record().Type, 3);
}

TEST_F(StructureCommandsTest, DraggingMovesSubtreesWithinAndBetweenDocuments) {
    MainWindow& w = Start();
    w.action(Command::StructNew)->trigger();
    auto& a = Active(w);
    a.selectItem(ByName(a, "Object1"));
    Add(w, 2);
    Add(w, 2);
    a.selectItem(ByName(a, "Block1"));
    Add(w, 5);
    a.selectItem(ByName(a, "Fuse1"));
    Add(w, 14);
    a.document().data.Modified = false;

    // Refusals: under itself, onto its own parent, a kind the target refuses.
    a.selectItem(ByName(a, "Block1"));
    // Both calls take the source window, whose selected item is the one dragged, and the target
    // item. Block1 can go neither under its own child Fuse1 nor onto Object1, where it already is.
    EXPECT_EQ(a.checkDropFrom(a, ByName(a, "Fuse1")), DropAnswer::UnderItself);
    EXPECT_EQ(a.checkDropFrom(a, ByName(a, "Object1")), DropAnswer::OntoOwnParent);
    a.selectItem(ByName(a, "Fuse1"));
    // The root takes only Objects, so a Fuse is refused; dropFrom refuses in the same way and
    // leaves the document unmodified.
    EXPECT_EQ(a.checkDropFrom(a, a.document().tree.root()), DropAnswer::KindRefused);
    EXPECT_EQ(a.dropFrom(a, a.document().tree.root()).answer, DropAnswer::KindRefused);
    EXPECT_FALSE(a.document().data.Modified);

    // Within one document: the Fuse with its Connection goes onto Block2, IDs kept.
    EXPECT_EQ(a.dropFrom(a, ByName(a, "Block2")).answer, DropAnswer::Move);
    EXPECT_EQ(Tree(a), (std::vector<std::string>{"All items(0)", "  Object1(1)", "    Block1(2)",
                                                 "    Block2(3)", "      Fuse1(4)",
                                                 "        Connection1(5)"}));
    EXPECT_TRUE(a.document().data.Modified);

    // Into another document window: fresh IDs after the target's last one.
    w.action(Command::StructNew)->trigger();
    auto& b = Active(w);
    ASSERT_NE(&a, &b);
    b.selectItem(ByName(b, "Object1"));
    Add(w, 2);  // Block1, ID 2
    b.document().data.Modified = false;
    a.document().data.Modified = false;
    a.selectItem(ByName(a, "Block2"));
    EXPECT_EQ(b.checkDropFrom(a, ByName(b, "Block1")), DropAnswer::Move);
    // Block2 and its two descendants take IDs 3, 4 and 5 after b's last ID, 2; they match the old
    // IDs only because b had used no more.
    const DropOutcome moved = b.dropFrom(a, ByName(b, "Block1"));
    EXPECT_EQ(moved.answer, DropAnswer::Move);
    // The whole subtree leaves a, so only Object1 and Block1 remain there.
    EXPECT_EQ(Tree(a), (std::vector<std::string>{"All items(0)", "  Object1(1)", "    Block1(2)"}));
    EXPECT_EQ(Tree(b), (std::vector<std::string>{"All items(0)", "  Object1(1)", "    Block1(2)",
                                                 "      Block2(3)", "        Fuse1(4)",
                                                 "          Connection1(5)"}));
    EXPECT_TRUE(a.document().data.Modified);
    EXPECT_TRUE(b.document().data.Modified);
    // LastItemID now holds the highest ID handed out in b.
    EXPECT_EQ(b.document().data.LastItemID, 5);
    // The source window selects the old parent of the item that left.
    EXPECT_EQ(a.selectedItem(), ByName(a, "Object1"));
}

TEST_F(StructureCommandsTest, AttachmentsFollowAMovedSubtreeWhenBothDocumentsAreSaved) {
    const fs::path fileA = root_ / "docs" / "a.QDL";
    const fs::path fileB = root_ / "docs" / "b.QDL";
    fs::create_directories(fileA.parent_path());
    test::WriteSampleDocument(fileA);
    test::WriteSampleDocument(fileB);
    fs::create_directories(AttachmentFolderOf(fileA));
    test::WriteFile(AttachmentFolderOf(fileA) / "F1_3_photo.jpg", "jpeg");
    MainWindow& w = Start();
    w.openDocument(fileA);
    auto& a = Active(w);
    w.openDocument(fileB);
    auto& b = Active(w);
    ASSERT_NE(&a, &b);

    // A document never saved cannot take attachment files.
    w.action(Command::StructNew)->trigger();
    auto& fresh = Active(w);
    a.selectItem(ByName(a, "Board"));
    // The dragged Board holds F1, which has a photo in a's attachment folder.
    EXPECT_EQ(fresh.checkDropFrom(a, ByName(fresh, "Object1")), DropAnswer::AttachmentsToUnsaved);

    // In b the sample already uses IDs 1 to 4, so the moved Board, F1 and M1 become 5, 6 and 7.
    EXPECT_EQ(b.dropFrom(a, ByName(b, "Plant")).answer, DropAnswer::Move);
    EXPECT_EQ(Tree(b), (std::vector<std::string>{"All items(0)", "  Plant(1)", "    Board(2)",
                                                 "      F1(3)", "      M1(4)", "    Board(5)",
                                                 "      F1(6)", "      M1(7)"}));
    // Nothing moves on disk before the saves.
    EXPECT_EQ(test::ListTree(AttachmentFolderOf(fileA)),
              std::vector<std::string>{"F1_3_photo.jpg"});
    // b has no attachment folder before its save.
    EXPECT_FALSE(fs::exists(AttachmentFolderOf(fileB)));
    // Once both are saved, the photo carries F1's new ID, 6 instead of 3, and exists only in b's
    // folder.
    ASSERT_TRUE(w.saveDocumentWindow(*w.documentWindows()[1]));  // b
    ASSERT_TRUE(w.saveDocumentWindow(*w.documentWindows()[0]));  // a
    EXPECT_EQ(test::ListTree(AttachmentFolderOf(fileB)),
              std::vector<std::string>{"F1_6_photo.jpg"});
    EXPECT_EQ(test::ReadFile(AttachmentFolderOf(fileB) / "F1_6_photo.jpg"), "jpeg");
    EXPECT_FALSE(fs::exists(AttachmentFolderOf(fileA) / "F1_3_photo.jpg"));
}

TEST_F(StructureCommandsTest, WithTheMoveButtonDownADropReordersSiblings) {
    MainWindow& w = Start();
    w.action(Command::StructNew)->trigger();
    auto& doc = Active(w);
    doc.selectItem(ByName(doc, "Object1"));
    Add(w, 2);
    Add(w, 2);
    Add(w, 11);
    doc.selectItem(ByName(doc, "Floor1"));
    Add(w, 12);
    doc.document().data.Modified = false;
    ASSERT_TRUE(w.action(Command::MoveUpDown)->isEnabled());
    // With the move button checked, a drop reorders siblings instead of moving under a new parent.
    w.action(Command::MoveUpDown)->trigger();
    ASSERT_TRUE(w.action(Command::MoveUpDown)->isChecked());
    doc.selectItem(ByName(doc, "Block2"));
    // Only among the children of one parent.
    EXPECT_EQ(doc.checkDropFrom(doc, ByName(doc, "Room1")), DropAnswer::NotASibling);
    // Block2 dropped on its sibling Block1 is placed before it and keeps its ID 3.
    EXPECT_EQ(doc.dropFrom(doc, ByName(doc, "Block1")).answer, DropAnswer::Reorder);
    EXPECT_EQ(Tree(doc),
              (std::vector<std::string>{"All items(0)", "  Object1(1)", "    Block2(3)",
                                        "    Block1(2)", "    Floor1(4)", "      Room1(5)"}));
    EXPECT_TRUE(doc.document().data.Modified);
}

TEST_F(StructureCommandsTest, ADropThatWouldGoBelowLevelTenIsRefused) {
    MainWindow& w = Start();
    w.action(Command::StructNew)->trigger();
    auto& doc = Active(w);
    TreeItem* parent = ByName(doc, "Object1");
    // The loop builds Blocks at levels 2 to 9.
    for (int level = 2; level <= 9; ++level) {
        doc.selectItem(parent);
        Add(w, 2);
        parent = parent->lastChild();
    }
    ASSERT_EQ(parent->level(), 9);
    // A Block with a Fuse (two levels) from the Object.
    doc.selectItem(ByName(doc, "Object1"));
    // The dragged Block at level 2 with its Fuse at level 3 spans two levels, so under the level-9
    // item the Fuse would reach level 11.
    Add(w, 2);
    TreeItem* dragged = ByName(doc, "Object1")->lastChild();
    doc.selectItem(dragged);
    Add(w, 5);
    doc.selectItem(dragged);
    EXPECT_EQ(doc.checkDropFrom(doc, parent), DropAnswer::TooDeep);
    const auto before = Tree(doc);
    // Cleared so the check below sees only what this drop shows.
    messages_.shown.clear();
    EXPECT_EQ(doc.dropFrom(doc, parent).answer, DropAnswer::TooDeep);
    EXPECT_EQ(Tree(doc), before);
    // The refused drop leaves the tree as it was and shows the Too deep text once.
    EXPECT_EQ(messages_.texts(), std::vector<QString>{QStringLiteral("Too deep")});
    // A single leaf fits at level 10.
    doc.selectItem(dragged->firstChild());
    // The Fuse alone lands at level 10, the deepest level allowed.
    EXPECT_EQ(doc.dropFrom(doc, parent).answer, DropAnswer::Move);
    EXPECT_EQ(parent->lastChild()->level(), 10);
}

TEST_F(StructureCommandsTest, CommandStatesFollowDocumentsAndSelection) {
    MainWindow& w = Start();
    // No document.
    w.updateStructureMenu();
    EXPECT_TRUE(w.action(Command::StructNew)->isEnabled());
    EXPECT_FALSE(w.action(Command::StructDelete)->isEnabled());
    EXPECT_FALSE(w.action(Command::StructRedefineAll)->isEnabled());
    EXPECT_FALSE(w.action(Command::MoveUpDown)->isEnabled());
    EXPECT_FALSE(w.deleteButton()->isEnabled());
    EXPECT_EQ(EnabledAdds(w), std::vector<std::int32_t>{});
    // A document with the root selected.
    w.action(Command::StructNew)->trigger();
    auto& doc = Active(w);
    w.updateStructureMenu();
    EXPECT_TRUE(w.action(Command::StructRedefineAll)->isEnabled());
    EXPECT_FALSE(w.action(Command::StructDelete)->isEnabled());
    // With a document open, Redefine All and the move button come on, while Delete stays off for
    // the root.
    EXPECT_TRUE(w.action(Command::MoveUpDown)->isEnabled());
    EXPECT_EQ(EnabledAdds(w), std::vector<std::int32_t>{1});
    // An Object selected.
    doc.selectItem(ByName(doc, "Object1"));
    w.updateStructureMenu();
    EXPECT_TRUE(w.action(Command::StructDelete)->isEnabled());
    EXPECT_TRUE(w.deleteButton()->isEnabled());
    // The last window closed: everything off again, the move button released.
    w.action(Command::MoveUpDown)->setChecked(true);
    messages_.answers = {MessageAnswer::No};  // save the new structure? No
    w.closeActiveDocument();
    EXPECT_EQ(w.documentWindowCount(), 0);
    EXPECT_FALSE(w.action(Command::MoveUpDown)->isChecked());
    EXPECT_EQ(EnabledAdds(w), std::vector<std::int32_t>{});
    EXPECT_FALSE(w.deleteButton()->isEnabled());
}

TEST_F(StructureCommandsTest, TheNamesDialogEditsListsAndDefaultNames) {
    MainWindow& w = Start();
    const fs::path userIni = paths_.configDir / "StructureNames.ini";
    // First start: each kind offers its upper-cased default; the settings
    // hold the language's own case.
    EXPECT_EQ(settings_.readString("BLOCK"), "Block");
    EXPECT_EQ(commands_->names().offeredNames(2), std::vector<std::string>{"BLOCK"});

    StructureNamesDialog& dialog = commands_->namesDialog();
    // The handler runs on the next modal dialog and ends it with accept, so the trigger below
    // returns.
    test::OnNextModalDialog([&](QDialog& shown) {
        ASSERT_EQ(&shown, &dialog);
        QComboBox* block = dialog.box(2);
        EXPECT_EQ(block->currentText(), "Block");
        EXPECT_EQ(block->count(), 1);
        // A name already offered (same case) cannot be added again.
        block->setEditText("BLOCK");
        EXPECT_FALSE(dialog.addNameButton()->isEnabled());
        block->setEditText("Cellar");
        EXPECT_TRUE(dialog.addNameButton()->isEnabled());
        dialog.addNameButton()->click();
        // Once Cellar is in the list the button turns off again; the new name goes in front of
        // BLOCK.
        EXPECT_FALSE(dialog.addNameButton()->isEnabled());
        EXPECT_EQ(block->itemText(0), "Cellar");
        EXPECT_EQ(block->itemText(1), "BLOCK");
        // The running program takes the box's text at once.
        EXPECT_EQ(commands_->names().defaultName(2), "Cellar");
        shown.accept();
    });
    w.action(Command::StructNames)->trigger();
    // Accepting stores the chosen default in the settings, and the whole list, new name first, as
    // the keys of the BLOCK section in the user INI.
    EXPECT_EQ(settings_.readString("BLOCK"), "Cellar");
    const auto ini = platform::IniFile::load(userIni);
    ASSERT_TRUE(ini);
    EXPECT_EQ(ini->keys("BLOCK"), (std::vector<std::string>{"Cellar", "BLOCK"}));

    // Cancel stores nothing; the next showing starts from what is stored.
    test::OnNextModalDialog([&](QDialog& shown) {
        dialog.box(5)->setEditText("Tmp");
        // The defaults button resets every box to the upper-cased default names, such as OBJECT
        // and FUSE.
        dialog.defaultNamesButton()->click();
        EXPECT_EQ(dialog.box(1)->currentText(), "OBJECT");
        EXPECT_EQ(dialog.box(5)->currentText(), "FUSE");
        shown.reject();
    });
    // Cancel stores nothing, yet while the dialog was open the running default took the box text
    // FUSE.
    w.action(Command::StructNames)->trigger();
    EXPECT_EQ(settings_.readString("FUSE"), "Fuse");
    EXPECT_EQ(settings_.readString("OBJECT"), "Object");
    EXPECT_EQ(commands_->names().defaultName(5), "FUSE");  // until the next showing
    test::OnNextModalDialog([&](QDialog& shown) {
        // Reopened, the box shows the stored "Fuse", and the running default follows it again.
        EXPECT_EQ(dialog.box(5)->currentText(), "Fuse");
        shown.reject();
    });
    w.action(Command::StructNames)->trigger();
    EXPECT_EQ(commands_->names().defaultName(5), "Fuse");
}

}  // namespace
}  // namespace quendral::app
