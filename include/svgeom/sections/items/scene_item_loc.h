#pragma once
/// `SceneItemLoc`, a scene item placed at one point: the location, the frame it is given in
/// (model or view), a z-order type and a manual-positioning flag. Labels derive from it.

#include "scene_item.h"
#include "svgeom/foundation/math/smat.h"

namespace svgeom {

class Box;

/// The frame a location is given in.
enum EModelViewFrame : std::int32_t
{
    eModelFrame = 0,
    eViewFrame = 1,
};

/// The z-order type of a located item.
enum EModelEntity : std::int32_t
{
    eZOrderNormal = 0,
    eZOrderFront = 1,
    eZOrderBack = 2,
};

class SceneItemLoc : public SceneItem
{
    SVGEOM_DECLARE_SERIAL(SceneItemLoc)

public:
    /// The tolerance within which a location given by coordinates counts as unchanged.
    static constexpr double kLocationTolerance = 1e-10;

    SceneItemLoc();
    explicit SceneItemLoc(OG::Entity& legacy);
    ~SceneItemLoc() override;

    using SceneItem::CloneOG;
    using SceneItem::CopyTo;
    using SceneItem::PersistXML;
    using SceneItem::Serialize;

    HRESULT QueryInterface(REFIID iid, void** out) override;
    /// A new legacy local-item geometry in a new legacy entity, filled by `CopyTo`.
    OG::Entity* CloneOG() override;
    void CopyTo(OG::Entity* legacy) const override;
    /// The element "IL" with the item's "I", "FrT", "ZOT" and "Lc" (full-elements flag).
    void PersistXML(PCEx& pc) override;
    void GetLocation(SMat& point) override { point = m_ptLocation; }
    /// The item block, then the location in stage 14 and the two types in stage 16.
    void Serialize(PC& pc, CArchive& ar) override;
    /// Grows `box` by the location; false, and nothing grown, unless the z-order type is 0.
    virtual bool IncludeDimensions(Box& box);

    void GetLocation(double& x, double& y, double& z) const;
    const SMat& GetLocationPoint() const { return m_ptLocation; }
    /// Stores the point; a different one marks the item modified for saving.
    void SetLocation(const SMat& point);
    /// The same, comparing within `kLocationTolerance`.
    void SetLocation(double x, double y, double z);
    EModelViewFrame GetLocationType() const { return m_eLocType; }
    void SetLocationType(EModelViewFrame type);
    EModelEntity GetZOrderType() const { return m_eZOrder; }
    void SetZOrderType(EModelEntity type);
    bool GetPositioningType() const { return m_bManualPos; }
    void SetPositioningType(bool manual) { m_bManualPos = manual; }
    /// Grows `box` by the location when the location counts for dimensions.
    void IncludeInto(Box& box) const;
    std::size_t GetStorageSizeUpperEstim() const { return 24; }

    /// The location type that a stored value stands for: 1 for any non-zero value.
    static EModelViewFrame NormalizeLocationType(int value);
    /// The z-order type that a stored value stands for: 1 and 2 are kept, anything else is 0.
    static EModelEntity NormalizeZOrder(int value);

protected:
    using XLocation = LocationPart<SceneItemLoc>;
    class XLocationEx : public InterfacePart<SceneItemLoc, ILocationEx>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetLocType(int* type) override;
        HRESULT SetLocType(int type) override;
        HRESULT GetDepthOrder(int* order) override;
        HRESULT SetDepthOrder(int order) override;
    };

public:
    XLocation m_xLocation{this};
    XLocationEx m_xLocationEx{this};

protected:
    SMat m_ptLocation;
    EModelViewFrame m_eLocType = eModelFrame;
    bool m_bManualPos = false;
    bool m_bInDims = true;
    EModelEntity m_eZOrder = eZOrderNormal;
};

} // namespace svgeom
