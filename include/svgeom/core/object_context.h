#pragma once
/// The record of a question put to a scene tree. The asker fills in a query code and its arguments
/// and passes the record to `GetContext` of a model, a section or an item; each object adds its
/// answer and passes the record on to its children and items unless the record says otherwise, and
/// the object that settles the question marks it answered, which ends the walk. `Set` walks the
/// same way to apply a setting to every object that matches. A query that nobody answers leaves the
/// record as the asker set it. The words hold integers or object pointers, as the code says;
/// pointers in the record are not owned.

#include "svgeom/foundation/platform/types.h"

#include <cstdint>

namespace svgeom {

class ObjectContext
{
public:
    /// Query codes. Other modules of the suite use further codes, which this library passes on
    /// without answering.
    enum EParam : std::int32_t
    {
        eParamCountSimplexes = 0,           ///< adds the triangle count to `m_nResult`
        eParamCountStrips = 1,              ///< adds 1 for each section with geometry
        eParamCountPatches = 2,             ///< adds the patch count of lofted sections
        eParamAnyClipPlane = 3,             ///< 1 when a section's own clip plane is enabled
        eParamIsNotMesh = 4,                ///< 1 from sections, 0 from mesh sections
        eParamAnyNonMesh = 5,               ///< 1 from the first section that is no mesh section
        eParamResolutionRange = 6,          ///< running minimum and maximum of the resolution; a setter too
        eParamLayer = 7,                    ///< setter: show or hide by layer name
        eParamUserData = 8,                 ///< setter: show or hide by user integer
        eParamAnyMeshedCell = 10,           ///< 1 when a cell or flat region has triangles
        eParamFindSectionById = 11,         ///< the section whose hash is `m_nParam`
        eParamFindSectionByName = 12,       ///< the first section whose name contains the text at `m_nParam`
        eParamIsInFamily = 14,              ///< 1 when `m_nParam` is the section or a descendant
        eParamItemState = 15,               ///< items whose visibility differs from `m_bFlag`
        eParamCollectSharedClipPlanes = 16, ///< appends clip planes to the list at `m_nResult`
        eParamSampler = 17,                 ///< the sampling step in `m_dResult`
        eParamIncludeDims = 18,             ///< grows the box at `m_nResult` by each section's dimensions
        eParamOrientedBox = 19,             ///< the oriented box at `m_nResult` of a section and its family
        eParamFirstNonEmpty = 20,           ///< the first section that is not empty
        eParamFindVertex = 21,              ///< the position of the vertex `m_nResult` in its mesh
        eParamMeshClosed = 22,              ///< the mesh's closed word
        eParamStdShapeFlag = 23,            ///< setter: the model's standard-shapes flag
        eParamVertexIndexEx = 24,           ///< the index of a vertex, from the mesh's extension layer
        eParamVertexExInterface = 25,       ///< an interface of a vertex's extension object
        eParamFindObject = 27,              ///< the first object of a type
        eParamIsSticky = 29,                ///< 1 from a sticky rectangle
        eParamSelect = 30,                  ///< setter: every section's selection flag
        eParamItemMarked = 31,              ///< items of other modules that mark themselves
        eParamItemHolds = 32,               ///< the first item that holds the object `m_nResult2`
        eParamCountNormals = 33,            ///< the number of vertex normals, repaired on request
        eParamFindSmoothVertex = 34,        ///< the first vertex with fewer than two normals
        eParamIsFaceted = 35,               ///< 1 for a mesh of facets with sharp normals
        eParamCountSections = 36,           ///< adds 1 for each section
        eParamIsLine = 37,                  ///< the geometric kind in `m_nResult2` (`EGeomKind`)
        eParamIsSwept = 38,                 ///< 1 from lofted and revolved sections
        eParamSetVisible = 39,              ///< setter: item visibility without a modification level
        eParamCollectVertices = 40,         ///< appends position and normal records to the list at `m_nResult2`
        eParamCountClipPlanes = 41,         ///< enabled, enabled and shown, and shown clip planes
        eParamSymmetryCount = 42,           ///< the section's symmetry count
        eParamValidWithoutDims = 43,        ///< 0 from sections
        eParamAnyTexturedStrip = 44,        ///< 1 when a cell strip or the material carries a texture
    };

    /// What `m_nResult` asks of `eParamFindObject`.
    enum EFindKind : std::int32_t
    {
        eFindForeign = 26,      ///< a search of another module; the model stops at its answer too
        eFindByObjectType = 28, ///< the object whose own type id is `m_nParam`
    };

    /// The answers of `eParamIsLine`.
    enum EGeomKind : std::int32_t
    {
        eGeomKindUnknown = -1, ///< the object has no answer of its own
        eGeomKindPoints = 0,
        eGeomKindLine = 1,
        eGeomKindSurface = 2,
    };

    /// The marker that an asker of `eParamVertexIndexEx` puts into `m_nResult2`, and that an asker
    /// of `eParamFindSmoothVertex` puts into `m_nParam`.
    static constexpr LONG_PTR kVertexIndexMarker = 0x56584944;
    static constexpr LONG_PTR kSmoothVertexMarker = 0x534D5654;

    /// Every field at its initial value: code 0, words zero, children visited, not answered.
    ObjectContext() = default;
    explicit ObjectContext(EParam code) : m_eParam(code) {}
    ObjectContext(EParam code, bool recurse) : m_eParam(code), m_bRecurse(recurse) {}
    /// The question of `other` without its real result, its second result word and its text.
    ObjectContext(const ObjectContext& other) { Copy(other); }
    ObjectContext& operator=(const ObjectContext&) = delete;
    virtual ~ObjectContext() = default;

    /// Takes the code, the two first words and the flags from `other`; the real result, the second
    /// result word and the text stay.
    void Copy(const ObjectContext& other);
    /// Every field but the text back to its initial value.
    void Construct();

    /// Whether this is a search for the object of one type (`eParamFindObject` by `eFindByObjectType`).
    bool IsFindByType() const { return m_eParam == eParamFindObject && m_nResult == eFindByObjectType; }
    /// A search for the objects of type `type` is answered with `object` and settled: true. False,
    /// with nothing changed, for any other question.
    bool AnswerFindByType(LONG_PTR type, const void* object);
    /// What an object of type `type` does with a search by type: it answers with `object` when it is
    /// the type sought, and a search that does not recurse goes no further. True when the search is
    /// settled or stops there; false when the object passes the question on.
    bool SettlesFindByType(LONG_PTR type, const void* object)
    {
        return AnswerFindByType(type, object) || (IsFindByType() && !m_bRecurse);
    }

    EParam m_eParam = eParamCountSimplexes;
    LONG_PTR m_nResult = 0;   ///< the main result, or an input of the asker (a list, a box, a sub-kind)
    LONG_PTR m_nParam = 0;    ///< the argument (hash, text, section, type, marker), or a second result
    double m_dResult = 0.0;   ///< a real result
    LONG_PTR m_nResult2 = 0;  ///< a further result (found object, geometric kind, count), or a list to fill
    CString m_strText;        ///< a text argument
    bool m_bRecurse = true;   ///< the query goes on to child sections and items
    bool m_bSkipSelf = false; ///< the object gives no answer of its own and only passes the query on
    bool m_bFlag = false;     ///< a boolean argument
    bool m_bAnswered = false; ///< the question is settled; no further object is visited
};

} // namespace svgeom
