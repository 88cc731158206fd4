#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/sections/appearance/material_base.h"

#include <span>
#include <vector>

namespace svgeom {

// The framed form of a material's extension block, which reads the same whichever graphics module
// (if any) made the reader's material.

namespace {

void StoreFramedBlock(MaterialBase* material, CArchive& ar, unsigned fileVersion)
{
    CMemFile block;
    if (material) {
        CArchive framed(&block, CArchive::store);
        material->Serialize2(framed, fileVersion);
        framed.Close();
    }
    const std::span<const BYTE> bytes = block.GetBytes();
    ar.WriteCount(bytes.size());
    if (!bytes.empty()) {
        ar.Write(bytes.data(), bytes.size());
    }
}

void LoadFramedBlock(MaterialBase* material, CArchive& ar, unsigned fileVersion)
{
    std::vector<BYTE> bytes(ar.ReadCountBounded(1));
    if (bytes.empty()) {
        return; // the writer had no block: the material keeps what it has
    }
    ar.ReadExact(bytes.data(), bytes.size());
    if (material) {
        CMemFile block(bytes.data(), bytes.size());
        CArchive framed(&block, CArchive::load);
        material->Serialize2(framed, fileVersion);
    }
}

} // namespace

void MaterialBase::SerializeExtensionBlock(MaterialBase* material, CArchive& ar, unsigned fileVersion)
{
    if (ar.IsStoring()) {
        StoreFramedBlock(material, ar, fileVersion);
    } else if (fileVersion >= kFileVersionGraphicsIndependent) {
        LoadFramedBlock(material, ar, fileVersion);
    } else if (material) {
        material->Serialize2(ar, fileVersion);
    }
}

std::size_t MaterialBase::GetExtensionBlockStorageSize(const MaterialBase* material)
{
    const auto block = static_cast<std::size_t>(material ? material->GetStorageSize() : 0);
    return CArchive::CountStorageSize(block) + block;
}

} // namespace svgeom
