#pragma once
/// The context that every `PersistXML` of the engine receives: the base context's stage, document,
/// element stack and full-element flag, with the model being written or read, the object whose
/// element is being read, and the element factory that creates sections and items from the tags
/// it knows. Nothing in it is owned.

#include "svgeom/foundation/base/pcex_base.h"
#include "svgeom/foundation/platform/types.h"

namespace svgeom {

class Model;
class PC;
class SceneItem;
class XMLWriter;
class XmlDocument;

class PCEx : public PCExBase
{
public:
    /// A context with no stage, document, model or factory.
    PCEx() = default;
    /// A context for writing: no factory.
    PCEx(PC* pc, XmlDocument* document, Model* model) : PCExBase(pc, document), m_pModel(model) {}
    /// A context for reading through `writer`, which creates the objects of the tags it knows.
    PCEx(PC* pc, XmlDocument* document, Model* model, XMLWriter* writer)
        : PCExBase(pc, document), m_pModel(model), m_pWriter(writer)
    {}
    ~PCEx() override = default;

    /// The context's own fields back to zero: no model, no object being read, no factory.
    void Construct();

    /// Makes `object` the object being read for one object's `PersistXML`, and clears it on every
    /// way out.
    class ObjectReadScope
    {
    public:
        ObjectReadScope(PCEx& pc, SceneItem* object) : m_pc(pc) { m_pc.m_pObjectRead = object; }
        ~ObjectReadScope() { m_pc.m_pObjectRead = nullptr; }
        ObjectReadScope(const ObjectReadScope&) = delete;
        ObjectReadScope& operator=(const ObjectReadScope&) = delete;

    private:
        PCEx& m_pc;
    };

    Model* m_pModel = nullptr;
    /// The object whose element is current while reading; with none, a section reads neither
    /// children nor items.
    SceneItem* m_pObjectRead = nullptr;
    LONG_PTR m_nAux1 = 0;           ///< carried for other modules
    LONG_PTR m_nAux2 = 0;           ///< carried for other modules
    XMLWriter* m_pWriter = nullptr; ///< the element factory; null while writing
};

} // namespace svgeom
