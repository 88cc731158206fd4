#pragma once
/// `CSectSOR`, the surface-of-revolution section: a 2D profile in the (z, r) plane turned about the
/// local z axis of the section's frame. The profile and its mirror lists live in the section's
/// revolution strip (`SORStrip`); each profile line sweeps one band of triangles, and each of the two
/// boundary edges (at the profile's start and end) can be covered by a flat fan, shown or hidden,
/// and blended to another section's edge, whose vertices then set the slice angles.
///
/// The section owns its strip and holds one reference on each cap texture. It keeps a second
/// `IUnknown` base, the outer unknown of the strip, whose three slots forward to the section.

#include "sor_section_interfaces.h"
#include "sor_strip.h"
#include "svgeom/axial/profile/strip_interfaces.h"
#include "svgeom/core/interface_array.h"
#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/sections/appearance/texture_interface.h"
#include "svgeom/sectiontypes/edged/section2d.h"
#include "svgeom/sectiontypes/lofted/geom_modif_interface.h"

#include <array>
#include <vector>

namespace svgeom {

class Circle;
class SORObject;
class CProfile;
class SectInfoEx;
class TextureBase;

class CSectSOR : public Section2D, public IUnknown
{
    SVGEOM_DECLARE_SERIAL(CSectSOR)

public:
    /// What `GetSectionType` copies.
    static constexpr const char* kTypeName = "SORSection";
    /// The legacy entity type of `CloneOG`.
    static constexpr const char* kLegacyTypeName = "SOR";
    /// The simplexes per dimension of a new section.
    static constexpr std::int32_t kDefaultResolution = 15;
    /// The caps: at the profile's start (0) and at its end (1).
    static constexpr int kStartCap = 0;
    static constexpr int kEndCap = 1;
    static constexpr int kCapCount = 2;
    /// Fewer slices than this make no mesh.
    static constexpr int kMinMeshSlices = 3;
    /// The search starts of the edge positions.
    static constexpr double kEdgePositionLow = -1e8;
    static constexpr double kEdgePositionHigh = 1e8;
    /// A straight element of less height than this has no cylinder description.
    static constexpr double kMinHeight = 1e-10;
    /// The default geometry: one line from (0, 10) to (10, 10).
    static constexpr double kDefaultLineEnd = 10.0;
    /// The fixed profile of arcs: radius, centre and curvature.
    static constexpr double kArcProfileRadius = 5.0;
    static constexpr double kArcProfileCurvature = 0.2;
    /// A second size below this takes the size as the radius.
    static constexpr double kMinSecondSize = 1e-10;
    /// The ratio of the axial base at which `Create(CProfile*)` ends the profile.
    static constexpr double kProfileEndRatio = 1.05;
    /// The object type that the find-by-type query matches.
    static constexpr LONG_PTR kObjectType = 22;
    /// The dynamic property of the texture array, and its first element index: the caps come first.
    static constexpr const char* kTextureArrayProperty = "TextureArray";
    static constexpr int kTextureArrayFirstElement = 2;
    /// The name suffix of a piece cut off.
    static constexpr const char* kCutSuffix = "_cut";
    /// The first file version that stores the section's textures.
    static constexpr int kFirstSchemaWithTextures = 7;
    /// XML element and value names.
    static constexpr const char* kXmlElement = "SOR";
    static constexpr const char* kXmlTextures = "Txr";
    static constexpr const char* kXmlTexturesPresent = "En";

    CSectSOR();
    /// The upgrade of a legacy entity: the strip from its geometry.
    explicit CSectSOR(OG::Entity& legacy);
    /// Releases both cap textures, then the strip and the base.
    ~CSectSOR() override;
    CSectSOR(const CSectSOR&) = delete;
    CSectSOR& operator=(const CSectSOR&) = delete;

    using Section2D::BlendTo;
    using Section2D::Copy;
    using Section2D::CreateEdge;
    using Section2D::Execute;
    using Section2D::GetContext;
    using Section2D::Init;
    using Section2D::PersistXML;
    using Section2D::Reset;
    using Section2D::Serialize;
    using Section2D::SetCurrent;
    using Section2D::UpdateMesh;

    // ---- Replaced slots ----------------------------------------------------------------------------
    /// The boundary's object record, then the strip's.
    void Serialize(CArchive& ar) override;
    HRESULT QueryInterface(REFIID iid, void** out) override;
    ULONG AddRef() override { return Section2D::AddRef(); }
    ULONG Release() override { return Section2D::Release(); }
    OG::Entity* CloneOG() override;
    /// The element "SOR" around the boundary's, with the strip and the cap textures.
    void PersistXML(PCEx& pc) override;
    /// The strip's angular range in its stage; the element and cap textures in the textures stage.
    void Serialize(PC& pc, CArchive& ar) override;
    void GetContext(ObjectContext& context) override;
    /// The strip has neither element nor connector.
    bool IsEmpty() override;
    /// The strip's invariants.
    bool IsValid() const override;
    void CopyTo(OG::Entity* legacy) override;
    /// Question 2: no lateral texture and no cap texture.
    bool Is(EIsQuestion question) override;
    void GetSectionType(char* name) override;
    /// The strip and caps are reset, and the own mesh cleared, unless the record keeps them.
    void Reset(MMC* record) override;
    /// Empties the profile, the strip's elements first, since they name its lines; the next `Init`
    /// builds the strip again.
    void ClearProfile();
    /// Kind 5 goes to the geometry-extension module; the rest to the mesh base.
    Section* SetType(ESectType kind, bool flag, DictionarySV* params) override;
    /// The profile is reversed: the normals turn to the other side.
    void SwapSides() override;
    /// Samples and meshes the profile. A profile that crosses the axis or itself leaves the
    /// section without a mesh, its failure kept and on the error list.
    void InitEx() override;
    void SetCurrent(bool on) override;
    /// The whole circle of the profile's largest radius over its axial extent.
    bool GetLocDims(Box& box) override;
    /// One straight line from (0, 10) to (10, 10): a cylinder of radius and height 10.
    int InitDefaultGeometry() override;
    bool Init(bool force) override;
    /// A new section on a replica of the profile, with this one's attributes.
    Section* Replicate(QC* record) override;
    /// The bands of the elements, then the covered caps.
    void MergeMeshPrimary(Mesh& mesh, RM& render) override;
    std::size_t GetStorageSizeUpperEstim() override;
    /// Command 10 cuts at the record's profile point; any other command does nothing and succeeds.
    bool ExecuteCommand(MMC* record) override;
    bool UpdateModifiedPersist() override;
    void AttachView(SVObject* view) override;
    /// "TextureArray" gives the texture array; the base's properties as the base answers them.
    HRESULT GetProperty(const char* name, IUnknown** out) override;
    int GetPropertyCount() override;
    /// The profile from the creation parameters; the section takes their name.
    bool InitGeometry(SectInfoEx* info) override;
    /// The fixed profile of `count` arcs of radius 5; the flags are not used.
    bool CreateGeometry(int count, bool closed, bool* unused) override;
    /// Re-samples and re-meshes after an edit; whether the mesh was rebuilt. An edit that makes
    /// the profile cross the axis or itself, or the solid's mesh open, is refused: the profile
    /// goes back to the states saved before it (`TakeBackEdit`) where there are any, else the
    /// section is left without a mesh, as `InitEx` does; false either way.
    bool Update() override;
    void UpdateGlobalState(bool on) override;
    SegmentStripSection* CreateParaMetricWires() override;
    /// 0 for a closed profile, else 2.
    int GetEdgeCount() override;
    double GetEdgePosition(int end) override;
    bool IsClosedSurface() override;
    bool IsVisibleEdge(int end) const override;
    bool IsFreeEdge(int end) const override;
    /// The slices of `end` fall on the other edge's vertices.
    void BlendTo(CEdge* edge, int end) override;
    void CreateEdge() override;
    void UpdateMesh(EAspect aspect) override;
    void UpdateMesh(int /*end*/, EAspect /*aspect*/) override {}

    // ---- Construction and geometry -----------------------------------------------------------------
    void Construct();
    void SetDrawSide(bool drawSide) { m_bDrawSide = drawSide; }
    bool IsDrawSide() const { return m_bDrawSide; }
    /// False for null parameters or a negative line count, and when the strip gives no rendering
    /// interface.
    bool CreateGeometry(SectInfoEx* info);
    /// From an axial profile, ending at ratio 1.05 of the current axial base; nothing for null.
    void Create(CProfile* profile);
    /// Appends a straight line from (z1, r1) to (z2, r2).
    void AddLine(double z1, double r1, double z2, double r2);
    void AddLine(CMLine* line);
    MLineStrip& GetMLineStrip() { return m_strip.GetMLineStrip(); }
    SORStrip& GetStrip() { return m_strip; }
    /// The profile is a single point: the surface is a circle.
    bool IsCircle() const { return m_strip.IsConnector(); }
    /// The element of a profile line.
    static StackSOR* GetStack(CMLine* line);
    void GetRange(RangeS1& range) const { m_strip.GetRange(range); }
    /// The section is marked modified for saving when the range changed.
    void SetRange(double a, double b);
    /// Re-samples the strip at the section's maximum simplex size, resetting the section first when
    /// its profile changed.
    void UpdateMetricAttrib(CMLine* line);
    void UpdateEdges();
    /// The circle that a profile point sweeps (a position in the profile's point list).
    void GetCircle(POSITION pos, Circle& circle) const;
    /// The band that a profile line sweeps (a position in the profile's line list): a cylinder
    /// surface for a straight line, a torus layer for an arc. False for no line, and for a straight
    /// line whose end is not above its start along the axis.
    bool GetSORObject(POSITION pos, SORObject& band) const;

    // ---- Editing -----------------------------------------------------------------------------------
    /// Cuts at a connector: an open strip into a new section given to `out`, a closed one into
    /// itself (it opens there). False when the strip refuses.
    bool Cut(CApex2D* at, CSectSOR*& out);
    /// The strip's reset; the section is built again by the next `Init`.
    void Reset();

    // ---- Textures ----------------------------------------------------------------------------------
    /// The texture of cap `side`, made first with `create`; null for another side.
    TextureBase* GetTexture(int side, bool create);
    /// Cap `side` holds `texture` (null accepted); its reference is taken before the present one
    /// is let go.
    void AttachTexture(int side, TextureBase* texture);
    void ReleaseTexture(int side);
    /// The texture of the lateral bands, the first element's; with `create` made when missing and
    /// attached to every element.
    TextureBase* GetSideTexture(bool create);
    void ReleaseSideTexture();

protected:
    class XStripModif : public InterfacePart<CSectSOR, IStripModifIntern>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT Break(CMLine* line, C2DPoint& at) override;
        HRESULT Delete(Elemt* element) override;
        HRESULT Replace(Elemt* old, Elemt* line) override;
        POSITION FindStack(CMLine* line) override;
        HRESULT CloseLoop(bool reverse) override;
    };
    class XStrip : public InterfacePart<CSectSOR, IStrip>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetKnotCount(int* count) override;
        HRESULT GetElement(int index, int element, IUnknown** out) override;
        HRESULT IsClosed(int* closed) override;

    private:
        /// The profile point as a 2D-point element whose edits go through the strip.
        HRESULT GetConnectorElement(C2DPoint* point, IUnknown** out);
    };
    class XStripTopol : public InterfacePart<CSectSOR, IStripTopol>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT Break(int index) override;
        HRESULT Delete(int index, int connector) override;
        HRESULT SetType(int index, int type) override;
        HRESULT CloseLoop() override;
        HRESULT Add(double z, double r, int atTail) override;
        HRESULT DeleteAll() override;
    };
    /// The section interface, whose resolution change also rebuilds the mesh.
    class XSection : public Section::XSection
    {
    public:
        using Section::XSection::XSection;
        HRESULT SetGeomResolution(LONG resolution) override;
    };
    class XSectionNet : public Section::XSectionNet
    {
    public:
        using Section::XSectionNet::XSectionNet;
        HRESULT SetGeomResolution(LONG resolution) override;
    };
    class XGeomModif : public InterfacePart<CSectSOR, IGeomModif>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT Break(CObject* element, C2DPoint* point) override;
        HRESULT InsertKnot(SMat* point) override;
        HRESULT Delete(CObject* object) override;
        HRESULT Replace(CObject* old, CObject* replacement) override;
        HRESULT CloseLoop(bool close) override;
        HRESULT TranslateOrigin(SMat* v) override;
        HRESULT TranslateGeometry(SMat* v) override;
    };
    /// The texture of one cap; `Load` and `LoadExisting` go on to the texture object's own
    /// interface.
    class XCapTexture : public InterfacePart<CSectSOR, ITexture>
    {
    public:
        XCapTexture(CSectSOR* owner, int side) : InterfacePart(owner), m_nSide(side) {}
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT Load(const char* path) override;
        HRESULT IsLoaded(VARIANT_BOOL* loaded) override;
        HRESULT Unload() override;
        HRESULT Enable(VARIANT_BOOL enable) override;
        HRESULT IsEnabled(VARIANT_BOOL* enabled) override;
        HRESULT Blend(VARIANT_BOOL blend) override;
        HRESULT GetBlendMode(VARIANT_BOOL* blend) override;
        HRESULT UseTexture(IUnknown* texture) override;
        HRESULT LoadExisting(const char* name) override;

    private:
        TextureBase* Texture() const { return m_pOwner->m_pCapTexture[static_cast<std::size_t>(m_nSide)]; }
        /// The texture object's own interface, or null.
        ComPtr<ITexture> TextureInterface() const;

        int m_nSide;
    };
    class XTextureBack : public XCapTexture
    {
    public:
        explicit XTextureBack(CSectSOR* owner) : XCapTexture(owner, kStartCap) {}
    };
    class XTextureFront : public XCapTexture
    {
    public:
        explicit XTextureFront(CSectSOR* owner) : XCapTexture(owner, kEndCap) {}
    };
    /// Every texture of the section: the caps first, then each element's.
    class XTextureArray : public InterfacePart<CSectSOR, IArray>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetCount(int* count) override;
        HRESULT GetAt(int index, IUnknown** item) override;
        HRESULT InsertAt(int index, IUnknown* item) override;
        HRESULT RemoveAt(int index) override;
        HRESULT Add(IUnknown* item) override;
        HRESULT Find(IUnknown* item, int* index) override;
        HRESULT RemoveAll() override;
    };

    XTextureArray m_xTextureArray{this};
    XTextureBack m_xTextureBack{this};
    XTextureFront m_xTextureFront{this};
    XSection m_xSorSection{this};
    XSectionNet m_xSorSectionNet{this};
    XStripModif m_xStripModif{this};
    XStrip m_xStrip{this};
    XStripTopol m_xStripTopol{this};
    XGeomModif m_xGeomModif{this};

private:
    /// What a rebuild of the strip would lose: the crease of each connector and the band texture,
    /// of which it holds one reference.
    struct StripAttributes
    {
        StripAttributes() = default;
        StripAttributes(const StripAttributes&) = delete;
        StripAttributes& operator=(const StripAttributes&) = delete;
        ~StripAttributes();
        std::vector<bool> creases;
        TextureBase* texture = nullptr;
    };
    /// How saved attributes map onto the rebuilt connectors.
    enum class EConnectorOrder
    {
        Same,
        Reversed,
        OneAddedAtHead,
    };
    void SaveStripAttributes(StripAttributes& saved) const;
    /// Gives the built strip the saved creases and band texture.
    void RestoreStripAttributes(const StripAttributes& saved, EConnectorOrder order);

    /// The outer unknown that the strip holds; no reference is added.
    IUnknown* GetOuterUnknown() { return static_cast<IUnknown*>(this); }
    // Construction steps.
    /// Empties the profile and lets go of the elements on it.
    void CreateArcProfile(int count, bool closed);
    void CreateCircleProfile(const SectInfoEx& info);
    void ApplyCapFlags(const SectInfoEx& info);
    /// Makes the inner joints (all of a closed strip) smooth or creases.
    void ApplySmoothJoints(bool smooth);
    // Update steps.
    bool ResetWhenModified();
    /// The steps of `InitEx` that may fail.
    void BuildMesh();
    /// Empties the section's mesh after a failed build.
    void DiscardMesh();
    /// Throws a `GeometryException` when the profile crosses the axis or itself, touches the
    /// axis between its ends, or bounds a solid that encloses no volume.
    void CheckProfile();
    /// Whether an open profile with both ends covered stays within `SORStrip::kAxisRadius` of the
    /// axis, so that it is not sliced and makes no mesh, or lies at one axial position within the
    /// tolerance, so that its caps and walls would lie on each other.
    bool EnclosesNoVolume(const std::vector<C2DPoint>& outline, bool closed, double tolerance) const;
    /// Whether an open profile with both ends covered crosses or touches its caps.
    bool CapsCross(const std::vector<C2DPoint>& points);
    /// After an edit whose build failed: when the host saved states of the profile's lines or
    /// points before it, pops them and meshes the section again; true when the section is so as
    /// it was. False, and nothing popped, without a saved state; false, without a mesh and with
    /// the failure kept, when the saved profile cannot be meshed either.
    bool TakeBackEdit();
    /// After an edit whose profile cannot be built: `NoteRejectedEdit`, and the states that the
    /// host saved before it, if any, come back; without any, a profile point that is no finite
    /// number leaves the section with the failure kept and no mesh.
    void RejectUnbuildableEdit();
    /// Pushes "Rejected invalid modifications" on the error list.
    void NoteRejectedEdit();
    /// Whether the mesh should bound a solid: a full turn of a closed profile, or of an open one
    /// whose each end lies on the axis or is covered by its cap.
    bool BoundsSolid();
    /// Throws `GeometryException` `kOpenSolidMessage` when the section bounds a solid
    /// (`BoundsSolid`) and its mesh, merged for the test when it was not yet, is empty or has an
    /// edge without its reverse (`CountOpenEdges`). A mesh merged only for the test is emptied
    /// again, for the host's first request to merge.
    void CheckSolidClosed();
    /// What of a merged mesh would face into the solid that the section bounds (`BoundsSolid`):
    /// the vertex normals, which face the way the profile runs, where the sampled profile closed
    /// along the caps and the axis runs clockwise in (axial position, radius); the triangles' corner
    /// order where that holds while the slices run counter-clockwise about z, or the other way round.
    struct InwardParts
    {
        bool triangles = false;
        bool normals = false;
    };
    InwardParts FindInwardParts();
    /// Turns what a merge appended to `mesh` round: the triangles after `lastTriangle` take their
    /// corners in the other order where `inward.triangles`, the vertices made after `lastVertex`
    /// negate all their normals where `inward.normals` (a null position: from the list's head).
    static void TurnAppendedOutward(Mesh& mesh, InwardParts inward, POSITION lastTriangle, POSITION lastVertex);
    /// Negates the normals of the collected vertex records from `first` to the list's end.
    static void TurnCollectedNormals(CPtrList& records, POSITION first);
    // Meshing steps.
    bool HasFirstRing();
    void MergeCap(Mesh& mesh, int end, Vertex** ring);
    bool IsOwnMeshOf(const Mesh& mesh) const { return IsOwnMesh() && m_pMesh == &mesh; }
    // Context steps.
    void CountSimplexes(ObjectContext& context);
    void AnswerFromStrip(ObjectContext& context);
    // Edge steps.
    void CreateEdge(int end);
    // Persistence steps.
    void SerializeCapTextures(CArchive& ar);
    void PersistCapTexturesXML(PCEx& pc);

    SORStrip m_strip;
    std::array<TextureBase*, kCapCount> m_pCapTexture{};
    bool m_bDrawSide = true;
    std::array<POSITION, kCapCount> m_posCapEnd{};
};

} // namespace svgeom
