/*
 * Drives the editing controller through the steps of a user: select a slot, choose a template,
 * fill in rows, then submit or discard. An edit climbs one level at a time, from the open row to
 * its list by submitRow, and from the slot to the document and its file by submitIndex. The tests
 * look at each of these places, since an edit must not show up in one that it hasn't been
 * submitted to. The last ones cover when the file is written and what becomes of an edit when
 * writing fails.
 */
#include <cerrno>

#include "document/document_fixture.h"
#include "support/file_faults.h"

namespace zelvo {
namespace {

using Editing = DocumentFixture;

TEST_F(Editing, ALinkNeedsALabelAndATemplate) {
  controller.indexSelected(1);
  EXPECT_EQ(controller.submitIndex(), SubmitRefusal::LabelMissing);
  controller.getLink()->setLabel("News");
  // With a label in place the missing template is what remains, and it has no refusal of its own.
  // Emptying the label later brings LabelMissing back, although a template is chosen by then.
  EXPECT_EQ(controller.submitIndex(), SubmitRefusal::Other);
  choose("Feed_RSS");
  EXPECT_FALSE(controller.getLink()->setLabel(""));
  EXPECT_EQ(controller.submitIndex(), SubmitRefusal::LabelMissing);
  EXPECT_TRUE(controller.linksEmpty());
  EXPECT_FALSE(filePathExists(file));
}

TEST_F(Editing, DroppedEditsLeaveTheDocumentUntouched) {
  openSlot(1, "List_Simple");
  beginRow("call");
  choose("Action_Dial");
  // Both pointers are kept past their submission on purpose. What is written through them
  // afterwards must not reach the document, so submitting has to part the two.
  const auto submittedCall = controller.getTemplateData<TemplateData>();
  controller.submitRow();
  const auto submittedList = controller.getTemplateData<ListTemplate>();
  controller.submitIndex();
  const Json before = manifest().toJson();
  submittedCall->putAttribute(FieldKey::Number, "too late");
  submittedList->setSearchEnabled(true);

  controller.indexSelected(1);
  for (const bool submit : {false, true}) {
    controller.rowSelected(1);
    EXPECT_FALSE(controller.isNewRecord());
    controller.getRecord()->putAttribute(FieldKey::Title, "changed");
    controller.getTemplateData<TemplateData>()->putAttribute(FieldKey::Number, "123");
    submit ? controller.submitRow() : controller.discardRowChanges();
    // Asks about the list, one level up: a submitted row counts as a change to it, a discarded one
    // doesn't.
    EXPECT_EQ(controller.TemplateValueChanged(), submit);
  }
  // Even the row submitted in the second pass goes, because its slot was never submitted again.
  controller.clearReferences();
  EXPECT_EQ(manifest().toJson(), before);
  EXPECT_EQ(parseJson(*readFile(file)), before);
}

TEST_F(Editing, OnlyAListKeepsItsContentWhenItsTemplateIsDiscarded) {
  openSlot(1, "List_Simple");
  beginRow("one");
  controller.submitRow();
  controller.discardTemplate();
  EXPECT_TRUE(controller.getLink()->isEmpty());
  EXPECT_EQ(controller.getTemplate(), "List_Simple");
  // The rows wait for the same template to be chosen again. Another one, even another list, starts
  // empty.
  choose("List_Simple");
  EXPECT_FALSE(controller.TemplateValueEmpty());
  choose("List_Sorted");
  EXPECT_TRUE(controller.TemplateValueEmpty());

  choose("Other_BarCode");
  EXPECT_FALSE(controller.TemplateValueChanged());
  controller.getTemplateData<TemplateData>()->putAttribute(FieldKey::Code, "1234");
  // Choosing the template that is already in use keeps its edits; it takes a discard to drop them.
  choose("Other_BarCode");
  EXPECT_TRUE(controller.TemplateValueChanged());
  controller.discardTemplate();
  EXPECT_EQ(controller.getTemplateData(), nullptr);
}

TEST_F(Editing, RowsAreEditedOneLevelDown) {
  openSlot(4, "List_Sorted");
  beginRow("pear");
  controller.submitRow();
  beginRow("apple");
  // The list holds [P] and "pear", so the new row is the third. Once submitted it sorts to
  // position 2, below its own header.
  EXPECT_EQ(controller.getIndex(), 3);
  EXPECT_TRUE(controller.isNewRecord());
  EXPECT_EQ(controller.getPreviousLocation()->index, 4);
  EXPECT_EQ(controller.getPreviousLevelTemplateParameters()->id, "List_Sorted");

  choose("Action_Dial");
  // Takes back the choice of Action_Dial, which is why the submitted row has no link.
  controller.reloadLinkData();
  controller.submitRow();
  EXPECT_EQ(controller.getPhase(), EditingPhase::TemplateDetails);
  EXPECT_FALSE(controller.getPreviousLocation());
  const auto list = controller.getTemplateData<ListTemplate>();
  EXPECT_THAT(rowsOf(*list), ElementsAre("[A]", "apple", "[P]", "pear"));
  EXPECT_FALSE(list->getRecord(2)->hasLink());
}

TEST_F(Editing, BackUndoesOneChoiceAtATime) {
  using enum EditingPhase;
  openSlot(1, "List_Simple");
  controller.newRow();
  std::vector<EditingPhase> phases;
  phases.reserve(4);
  for (int step = 0; step < 4; ++step) phases.push_back(controller.back());
  EXPECT_THAT(phases, ElementsAre(TemplateDetails, Selection, Specifications, MainMenu));
  EXPECT_EQ(controller.getLink(), nullptr);
}

TEST_F(Editing, AMenuThatOpensOnItsFirstScreenCantBeginWithAnAction) {
  const auto offersActions = [&](int slot) {
    controller.indexSelected(slot);
    // Looks at the last option alone, so it relies on actions being listed last where they are
    // offered.
    return controller.getTemplateOptions().back() == TemplateCategory::Actions;
  };
  EXPECT_TRUE(offersActions(1));
  manifest().setMenuType(MenuType::Tabs);
  EXPECT_FALSE(offersActions(1));
  EXPECT_TRUE(offersActions(2));
  EXPECT_TRUE(controller.validateFirstIndex());
  // Far from slot 1, yet the first link that is filled, and so the one that a tab menu would open
  // on.
  fillSlot(15, "Action_Dial");
  EXPECT_FALSE(controller.validateFirstIndex());

  manifest().setMenuType(MenuType::Grid);
  EXPECT_TRUE(controller.validateFirstIndex());
  for (int slot = 2; slot <= 6; ++slot) {
    fillSlot(slot, "Feed_RSS");
    // Slot 15 is filled already, so the number of links equals `slot`: a tab menu takes three to
    // five.
    EXPECT_EQ(controller.isTabMenuAllowed(), slot >= 3 && slot <= 5) << slot;
  }
  // Leaves five links, a number that is allowed, so that only the action moved to the front can be
  // the reason for the refusal.
  manifest().clearLink(6);
  manifest().moveLink(15, 1);
  EXPECT_FALSE(controller.isTabMenuAllowed());
}

TEST_F(Editing, HeaderRowsAreNotMovedBelowAContentBlock) {
  openSlot(1, "Other_ContentBlock1_Button1");
  beginRow("button");
  choose("List_Sorted");
  beginRow("apple");
  controller.submitRow();
  controller.submitRow();
  controller.submitIndex();
  EXPECT_TRUE(controller.preProcessManifest() == manifest());
}

TEST_F(Editing, ANewDocumentCantOverwriteThePreviousApp) {
  fillSlot(1, "Feed_RSS");
  controller.start();
  // The document has no folder yet. Saving must throw rather than fall back on App-1, whose file
  // still holds its link at the end.
  EXPECT_THROW(controller.saveManifest(), std::logic_error);
  controller.setFolderPath("App-2");
  EXPECT_TRUE(save());
  EXPECT_EQ(Manifest::load(file)->getNumLinks(), 1);
}

TEST_F(Editing, OnlyAChangedDocumentOrAReplacedFileIsWrittenAgain) {
  fillSlot(1, "Feed_RSS");
  const auto written = stampOf(file);
  ASSERT_TRUE(written);
  EXPECT_TRUE(save());
  EXPECT_EQ(stampOf(file), written);

  manifest().putAttribute(Manifest::Attribute::HexColorSchema, "#102030");
  EXPECT_TRUE(save());
  EXPECT_NE(stampOf(file), written);
  EXPECT_EQ(Manifest::load(file)->getAttribute(Manifest::Attribute::HexColorSchema).asText(), "#102030");

  // The document hasn't changed since the last save, so only a look at the file itself can tell
  // that it needs writing again.
  ASSERT_TRUE(writeFile(file, "{\"damaged\""));
  EXPECT_TRUE(save());
  EXPECT_EQ(Manifest::load(file)->getNumLinks(), 1);
  removePath(file);
  EXPECT_TRUE(save());
  EXPECT_EQ(Manifest::load(file)->getNumLinks(), 1);
}

TEST_F(Editing, AFailedSaveIsReportedAndTheEditKept) {
  int saves = 0;
  controller.saved.connect(screen, [&] { ++saves; });
  ASSERT_TRUE(makeFolder(file.parent_path()));
  {
    // A failing device.
    const FileFaults faults({file.parent_path()}, 1, EIO);
    openSlot(1, "Feed_RSS");
    bool submitted = false;
    controller.submitIndex(screen, [&] { submitted = true; });
    EXPECT_TRUE(submitted);
    std::optional<bool> saved;
    controller.ensureSaved(screen, [&](bool result) { saved = result; });
    EXPECT_EQ(saved, false);
    EXPECT_EQ(saves, 0);
    // Starts again while writing still fails. The edit has to outlast this, as the next start,
    // with the fault gone, writes it to App-1's file.
    controller.start("App-1");
  }
  controller.start("App-2");
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(Manifest::load(file)->getNumLinks(), 1);
}

}  // namespace
}  // namespace zelvo
