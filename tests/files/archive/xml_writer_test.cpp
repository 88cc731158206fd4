#include "support/stand_in_module.h"

#include "svgeom/files/paths/file_folders.h"
#include "svgeom/foundation/base/blob/tw_blob.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/persistence/xml_writer.h"
#include "svgeom/sections/section.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace svgeom {
namespace {

namespace fs = std::filesystem;

// The version defaults to the current document version, so a test passes one only to pose as an
// older file.
PC Stage(PC::EDirection direction, UINT version = XMLWriter::kDocumentVersion)
{
    PC pc(version, eSchema2XML);
    pc.m_eDirection = direction;
    return pc;
}

// Lists direct children only, in document order and with repeats, so one comparison with a list
// covers order, count and the absence of other tags.
std::vector<std::string> ChildTags(XmlElement element)
{
    std::vector<std::string> tags;
    for (XmlElement child = element.GetFirstChild(); child; child = child.GetNextSibling()) {
        tags.push_back(child.GetName());
    }
    return tags;
}

/// Reads `text` into `model` as the archive's XML block would, in a file of `version`.
bool ReadText(Model& model, const std::string& text, UINT version = XMLWriter::kDocumentVersion,
              const CString& externPath = {})
{
    // The document must exist before text can be loaded into it. The checks are EXPECT and not
    // ASSERT because a fatal gtest check needs a function that returns void, so text that fails to
    // load is reported and the read still runs.
    XMLWriter writer(&model);
    EXPECT_TRUE(writer.CreateDocument());
    EXPECT_TRUE(writer.GetDocument()->Load(text));
    PC pc = Stage(PC::eDirectionReading, version);
    pc.m_strExternPath = externPath;
    return writer.ReadDocument(pc);
}

std::string ReadFile(const fs::path& path)
{
    // Binary mode keeps every byte for an exact comparison. A file that cannot be opened yields an
    // empty string, because the stream iterator is at its end at once.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(XMLWriter, TheDocumentHoldsTheModelItsSectionsTheCurrentPathAndTheBlob)
{
    Model model;
    model.SetName("hall");
    model.AddSection(new Section, -1, false);
    model.AddSection(new MeshSection, -1, false);
    model.SetCurrentSection(1); // a late section: the object part cannot name it
    const BYTE bytes[] = {1, 2, 3};
    model.GetRawUserData(/*create=*/true)->SetData(bytes, sizeof bytes);

    XMLWriter writer(&model);
    PC pc = Stage(PC::eDirectionWriting);
    ASSERT_TRUE(writer.WriteDocument(pc));
    const XmlElement root = writer.GetDocument()->GetRoot();
    EXPECT_EQ(root.GetName(), "D");
    CString text;
    ASSERT_TRUE(root.GetAttribute("Sh", text));
    EXPECT_EQ(text, "23");
    EXPECT_EQ(ChildTags(root), std::vector<std::string>{"M"});
    const XmlElement container = root.GetChild("M");
    ASSERT_TRUE(container.GetAttribute("N", text));
    EXPECT_EQ(text, "hall");
    // The mesh section is written as S like the plain one, in model order. On reading, S stands
    // for a section that is already there, while a class tag such as SM would make another one.
    EXPECT_EQ(ChildTags(container), (std::vector<std::string>{"S", "S", "CSI", "Bl"}));
    // The text is the zero-based position of the current section, here the mesh section added
    // second.
    EXPECT_EQ(container.GetChild("CSI").GetText(), "1");
    // Writing must leave no section position behind in the stage, which is used again for the
    // second model below.
    EXPECT_EQ(pc.m_nSectionIndex, PC::kNoPosition);

    // A plain current section travels in the object part, an empty name and blob not at all.
    Model plain;
    plain.AddSection(new Section, -1, /*makeCurrent=*/true);
    XMLWriter plainWriter(&plain);
    ASSERT_TRUE(plainWriter.WriteDocument(pc));
    const XmlElement plainContainer = plainWriter.GetDocument()->GetRoot().GetChild("M");
    EXPECT_FALSE(plainContainer.HasAttribute("N"));
    EXPECT_EQ(ChildTags(plainContainer), std::vector<std::string>{"S"});
}

TEST(XMLWriter, ReadingAppliesSectionElementsByPositionAndSkipsTheRest)
{
    struct Case
    {
        const char* name;
        const char* text;
        std::vector<bool> selected; // of the two sections that the archive made
        CString modelName;
    };
    // Only S elements advance the position. With X in front, the first S still selects section 0;
    // with three S elements, the third has position 2, finds no section and is dropped. Without an
    // M element, the children and the name are taken from D itself.
    const Case cases[] = {
        {"in order", R"(<D Sh="23"><M N="read"><S><I Sel="0"/></S><S><I Sel="1"/></S></M></D>)", {false, true}, "read"},
        {"unknown tags are not counted", R"(<D><M><X/><S><I Sel="1"/></S></M></D>)", {true, false}, ""},
        {"beyond the sections", R"(<D><M><S/><S/><S><I Sel="1"/></S></M></D>)", {false, false}, ""},
        {"no model element", R"(<D N="root"><S/><S><I Sel="1"/></S></D>)", {false, true}, "root"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model model;
        model.AddSection(new Section, -1, false);
        model.AddSection(new Section, -1, false);
        ASSERT_TRUE(ReadText(model, c.text));
        // The S elements never add sections, not even the surplus one of the third case.
        ASSERT_EQ(model.GetSectCount(false), 2);
        EXPECT_EQ(model.GetSection(0)->IsSelected(), c.selected[0]);
        EXPECT_EQ(model.GetSection(1)->IsSelected(), c.selected[1]);
        EXPECT_EQ(model.GetName(), c.modelName);
    }
}

TEST(XMLWriter, ClassElementsMakeSectionsAndLabelsInCurrentFilesOnly)
{
    // One text is read twice, first as a current file and then as one a single version older, so
    // the version alone decides whether SM and L3 make anything.
    const std::string text = R"(<D><M><SM><I Sel="1"/></SM><L3/><S/></M></D>)";
    Model current;
    current.AddSection(new Section, -1, false);
    current.AddSection(new Section, -1, false);
    ASSERT_TRUE(ReadText(current, text));
    // The new section goes behind the two existing ones, so it is found at index 2.
    ASSERT_EQ(current.GetSectCount(false), 3);
    Section* made = current.GetSection(2);
    EXPECT_STREQ(made->GetRuntimeClass()->m_lpszClassName, "MeshSection");
    EXPECT_EQ(made->GetModel(), &current);
    EXPECT_EQ(current.GetCurSection(), made) << "a selected new section becomes current";
    EXPECT_EQ(current.GetCurSectPersistent(), made);
    EXPECT_EQ(current.GetItems().GetSize(), 1) << "the view module made the label";
    // The model holds the only reference: the one from creation was handed over, and the reader
    // kept none of its own. A higher count would mean a leak.
    EXPECT_EQ(made->GetRefCount(), 1u);

    Model older;
    older.AddSection(new Section, -1, false);
    older.AddSection(new Section, -1, false);
    ASSERT_TRUE(ReadText(older, text, XMLWriter::kDocumentVersion - 1));
    EXPECT_EQ(older.GetSectCount(false), 2);
    EXPECT_EQ(older.GetItems().GetSize(), 0);
    // The selected SM made no section in the older file, so nothing became current either.
    EXPECT_EQ(older.GetCurSection(), nullptr);
}

TEST(XMLWriter, TheCurrentPathIsReadWhenTheArchiveNamedNoCurrentSection)
{
    // The path is read from the top level down: 1 picks the second section, the group, and 0 picks
    // its first child. Read as a plain index it would end at the group.
    const std::string text = R"(<D><M><CSI>1 0</CSI></M></D>)";
    for (const bool hasCurrent : {false, true}) {
        SCOPED_TRACE(hasCurrent);
        Model model;
        // With hasCurrent set, section 0 is already current before the read and must win over the
        // path in the text.
        model.AddSection(new Section, -1, hasCurrent);
        auto* group = new Section;
        Section* child = new Section;
        group->AddChild(child);
        model.AddSection(group, -1, false);
        ASSERT_TRUE(ReadText(model, text));
        EXPECT_EQ(model.GetCurSection(), hasCurrent ? model.GetSection(0) : child);
    }
}

TEST(XMLWriter, TheFactoryMakesWhatEachTagNames)
{
    struct Case
    {
        const char* tag;
        bool section;
        UINT version;
        const char* made; // the class, or null for nothing
    };
    const UINT now = XMLWriter::kDocumentVersion;
    // Tags answer only to the method of their kind: SM gives a section from CreateSection but
    // nothing from CreateSceneItem. The rows with now - 1 show that the same tag makes nothing one
    // version earlier, and S makes nothing because it refers to an existing section.
    const Case cases[] = {
        {"SM", true, now, "MeshSection"},
        {"PAS", true, now, "PointArraySection"},
        {"SSS", true, now, "SegmentStripSection"},
        {"S3D", true, now, "C3DSection"},
        {"LS", true, now, "LineSection"},
        {"SM", true, now - 1, nullptr},
        {"S", true, now, nullptr},
        {"LbS", true, now, nullptr}, // no graphics module makes sections here
        {"SOC", true, now, nullptr},
        {"L3", false, now, "Label3D"},
        {"L3", false, now - 1, nullptr},
        {"SM", false, now, nullptr},
        {"I", false, now, nullptr},
    };
    Model model;
    XMLWriter writer(&model);
    // A writer without a model, used to show that the factory makes nothing for the listed tags
    // when there is no model to make it for.
    XMLWriter detached(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " in version " << c.version);
        PC pc = Stage(PC::eDirectionReading, c.version);
        SceneItem* made = c.section ? writer.CreateSection(pc, c.tag) : writer.CreateSceneItem(pc, c.tag);
        if (!c.made) {
            EXPECT_EQ(made, nullptr);
        } else {
            ASSERT_NE(made, nullptr);
            EXPECT_STREQ(made->GetRuntimeClass()->m_lpszClassName, c.made);
            // The factory does not add the object to the model, so the reference belongs to the
            // caller and is given up here.
            made->Release();
        }
        EXPECT_EQ(c.section ? detached.CreateSection(pc, c.tag) : detached.CreateSceneItem(pc, c.tag), nullptr);
    }
}

/// A module that makes a plain section or item for the requests of the element factory.
class MakingModule : public test::StandInModule
{
public:
    using StandInModule::StandInModule;
    // The base call keeps the record that the tests later read from m_records. After it, the two
    // creation requests are answered in the first argument, but the B-rep request in the result
    // field.
    bool Execute(QC& record) override
    {
        StandInModule::Execute(record);
        if (record.m_eKind == eQcCreateObject && record.m_eObjectType == QC::eQcObjGraphicsSection) {
            // The slot does not keep the type, as it also carries a Model in other requests. The
            // section is therefore converted first to the SceneItem base, the same type that the
            // label branch stores.
            record.m_pArg[0] = static_cast<SceneItem*>(new Section);
        } else if (record.m_eKind == eQcCreateObject && record.m_eObjectType == QC::eQcObjMeasurementLabel) {
            record.m_pArg[0] = new SceneItem;
        } else if (record.m_eKind == eQcModuleOperation && record.m_nSubCode == eQcOpCreateBRepSection) {
            record.m_pResult = static_cast<SceneItem*>(new Section);
        }
        // Every request counts as handled, including those that make nothing, such as the
        // completion of a label.
        return true;
    }
};

TEST(XMLWriter, ModulesMakeTheirObjectsAndTheViewModuleCompletesItsItems)
{
    // The modules are not passed to the writer; requests reach them by their ids. They must
    // therefore exist before the text is read.
    MakingModule graphics(DMID_GRAPHICS);
    MakingModule view(DMID_VIEWSV);
    MakingModule brep(DMID_SV_OCC);
    Model model;
    // Graphics sections and view items are made in files of any version, B-rep sections not.
    ASSERT_TRUE(ReadText(model, R"(<D><M><LbS/><L3M/><BTS/></M></D>)", 13));
    // Of the three tags only LbS leaves a section and only L3M an item; BTS is passed over in this
    // version without its module being asked.
    EXPECT_EQ(model.GetSectCount(false), 1);
    ASSERT_EQ(model.GetItems().GetSize(), 1);
    ASSERT_FALSE(graphics.m_records.empty());
    EXPECT_EQ(graphics.m_records[0].m_eKind, eQcCreateObject);
    EXPECT_EQ(graphics.m_records[0].m_eObjectType, QC::eQcObjGraphicsSection);
    EXPECT_TRUE(brep.m_records.empty());
    // The view module is called twice for one L3M, first to create the item and then to complete
    // it. The second request carries the finished item and its model, so the order matters.
    ASSERT_EQ(view.m_records.size(), 2u);
    EXPECT_EQ(view.m_records[0].m_eKind, eQcCreateObject);
    EXPECT_EQ(view.m_records[0].m_eObjectType, QC::eQcObjMeasurementLabel);
    const QC& completion = view.m_records[1];
    EXPECT_EQ(completion.m_eKind, eQcModuleOperation);
    EXPECT_EQ(completion.m_nSubCode, eQcOpReadLabel);
    EXPECT_EQ(completion.m_eObjectType, QC::eQcObjMeasurementLabel);
    EXPECT_EQ(completion.m_pObject, model.GetItems().GetAt(0));
    EXPECT_EQ(completion.m_pArg[0], &model);

    Model current;
    ASSERT_TRUE(ReadText(current, R"(<D><M><BTS/></M></D>)"));
    EXPECT_EQ(current.GetSectCount(false), 1);
    ASSERT_EQ(brep.m_records.size(), 1u);
    const QC& request = brep.m_records[0];
    EXPECT_EQ(request.m_eKind, eQcModuleOperation);
    EXPECT_EQ(request.m_nSubCode, eQcOpCreateBRepSection);
    EXPECT_EQ(request.m_eObjectType, QC::eQcObjAny);
    EXPECT_FALSE(request.m_bFlag[0]);
    // The argument field is signed, so the guard constant is converted to that type before the
    // comparison.
    EXPECT_EQ(request.m_nArg[0], static_cast<std::int32_t>(qc_guard::kBRepSection));
}

class XMLWriterFiles : public ::testing::Test
{
protected:
    // Each test starts with its folder in place and TearDown deletes it with its contents, so no
    // file is carried into the next test.
    void SetUp() override
    {
        m_folder =
            twGetTempFolder() + "svgeom-xml-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed());
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }
    std::string m_folder;
};

TEST_F(XMLWriterFiles, TheExternalGeometryTravelsInTheDocument)
{
    const std::string source = m_folder + "/source.std";
    struct Case
    {
        const char* name;
        bool exists;
        std::string content;
    };
    // The text case has an explicit length of 21 bytes, among them a line break, 0x01 and 0xFF.
    // Since 0x01 is no legal XML character, this shows that the content is carried in a form that
    // keeps any such byte.
    const Case cases[] = {
        {"missing", false, ""},
        {"empty", true, ""},
        {"text", true, std::string("ISO-10303\nDATA;\x01\xFF end", 21)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what an earlier case left, so that the missing case really has no file.
        fs::remove(source);
        if (c.exists) {
            // The temporary stream is closed at the end of this statement, so the content is on
            // disk before the writer opens the file.
            std::ofstream(source, std::ios::binary) << c.content;
        }
        Model model;
        XMLWriter writer(&model);
        PC pc = Stage(PC::eDirectionWriting);
        pc.m_strExternPath = source;
        ASSERT_TRUE(writer.WriteDocument(pc));
        const XmlElement root = writer.GetDocument()->GetRoot();
        // EF is written even when the named file is missing or empty. Without an external path, as
        // in the first test, the root holds M alone.
        EXPECT_EQ(ChildTags(root), (std::vector<std::string>{"M", "EF"}));
        const XmlElement geometry = root.GetChild("EF").GetChild("OCC");
        ASSERT_TRUE(geometry);
        // A missing and an empty file look the same in the document: OCC is there but has no
        // children, so there is nothing to read back.
        if (c.content.empty()) {
            EXPECT_EQ(ChildTags(geometry), std::vector<std::string>());
            continue;
        }
        const XmlElement text = geometry.GetChild("DocFGRTEEW4698KJ");
        CString type;
        ASSERT_TRUE(text.GetAttribute("T", type));
        EXPECT_EQ(type, "std");

        const std::string target = m_folder + "/target.std";
        // The document passes through its text form and is restored under another name, so the
        // bytes compared next can only come from the XML and not from the source file.
        ASSERT_TRUE(ReadText(model, writer.GetDocument()->Save(), XMLWriter::kDocumentVersion, target));
        EXPECT_EQ(ReadFile(target), c.content);
    }
    // Text of another type is left alone.
    Model model;
    const std::string untouched = m_folder + "/untouched.std";
    ASSERT_TRUE(ReadText(model, R"(<D><EF><OCC><DocFGRTEEW4698KJ T="step">x</DocFGRTEEW4698KJ></OCC></EF></D>)",
                         XMLWriter::kDocumentVersion, untouched));
    // The type here is step and not std, so the target file is not even created.
    EXPECT_FALSE(fs::exists(untouched));
}

TEST_F(XMLWriterFiles, TheDocumentReadsBackFromAFile)
{
    Model model;
    model.SetName("filed");
    model.AddSection(new Section, -1, false);
    model.GetSection(0)->SetSelected(true);
    XMLWriter writer(&model);
    PC writing = Stage(PC::eDirectionWriting);
    const std::string path = m_folder + "/model.xml";
    ASSERT_TRUE(writer.WriteModel(writing, path));
    // An empty path is refused, although the same writer has just succeeded with a real one.
    EXPECT_FALSE(writer.WriteModel(writing, ""));

    Model read;
    // The section has to be there before the read, because S only updates a section by position
    // and makes none.
    read.AddSection(new Section, -1, false);
    XMLWriter reader(&read);
    PC reading = Stage(PC::eDirectionReading);
    ASSERT_TRUE(reader.ReadModel(reading, path));
    EXPECT_EQ(read.GetName(), "filed");
    EXPECT_TRUE(read.GetSection(0)->IsSelected());
    EXPECT_FALSE(reader.ReadModel(reading, m_folder + "/missing.xml"));
    XMLWriter detached(nullptr);
    // The file exists and was just read by another writer, so the lack of a model alone makes this
    // fail.
    EXPECT_FALSE(detached.ReadModel(reading, path));
}

} // namespace
} // namespace svgeom
