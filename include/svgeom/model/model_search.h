#pragma once
/// `ModelSearch_SVOI`: the object that offers `IModelSearch_SV`, a search of a model for an object
/// described by a property dictionary.

#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/foundation/platform/com.h"

namespace svgeom {

class DictionarySV;
class Model;
class SceneItem;

struct IModelSearch_SV : IUnknown
{
    static constexpr GUID kIid = MakeGuid("58BC3200-A439-4E5B-84FB-A9F6D5321A66");
    /// A new description with the items "EObjectType_Par" (0) and "IncludeChildren" (1).
    virtual HRESULT CreateDescription(IUnknown** out) = 0;
    /// The `IItem` of the first object that the description finds, or null.
    virtual HRESULT FindItem(IUnknown* description, IUnknown** out) = 0;

protected:
    ~IModelSearch_SV() = default;
};

class ModelSearch_SVOI : public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(ModelSearch_SVOI)
public:
    static constexpr const char* kTypeItem = "EObjectType_Par";
    static constexpr const char* kChildrenItem = "IncludeChildren";

    ModelSearch_SVOI() = default;
    explicit ModelSearch_SVOI(Model* model) : m_pModel(model) {}
    ModelSearch_SVOI(const ModelSearch_SVOI& other) : RefObj(other), m_pModel(other.m_pModel) {}
    ~ModelSearch_SVOI() override = default;

    HRESULT QueryInterface(REFIID iid, void** out) override;
    /// The first object of the model whose type the description names, searching nested objects
    /// when it says so; null without a model, a description or a readable, non-zero type.
    SceneItem* FindItem(DictionarySV* description) const;

    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }

private:
    class XModelSearch_SV : public InterfacePart<ModelSearch_SVOI, IModelSearch_SV>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT CreateDescription(IUnknown** out) override;
        HRESULT FindItem(IUnknown* description, IUnknown** out) override;
    };

    XModelSearch_SV m_xModelSearch_SV{this};
    Model* m_pModel = nullptr;
};

} // namespace svgeom
