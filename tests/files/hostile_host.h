#pragma once
// The host of the hostile-host tests: a model with a few standard shapes, the calls it makes and
// the checks that every call answered and the model still saves and loads.

#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/core/interface_array.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/model/model.h"
#include "svgeom/model/model_ex_interface.h"
#include "svgeom/model/model_interfaces.h"
#include "svgeom/model/std_shape_interface.h"
#include "svgeom/sections/section.h"
#include "svgeom/sections/section_interfaces.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace svgeom::test {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr LONG kFarIndex = 1'000'000;

/// One hostile call and the name it is reported by.
struct HostileCall
{
    std::string name;
    std::function<HRESULT()> call;
};

/// A model holding a box, a cylinder, a sphere, a torus and an infinite line, made through the
/// standard shapes, with its interfaces.
class HostileHost : public testing::Test
{
protected:
    HostileHost()
    {
        PrLineStrip::InitClass();
        const TWPoint p{0, 0, 0};
        const TWVect v{0, 0, 1};
        TWPoint pc = p;
        TWVect vc = v;
        EXPECT_EQ(m_shapes->Box(1, 2, 3, m_box.Put()), status::kOk);
        ComPtr<ISection> shape;
        EXPECT_EQ(m_shapes->Cylinder(1, 0.5, 2, shape.Put()), status::kOk);
        EXPECT_EQ(m_shapes->Sphere(1, m_sphere.Put()), status::kOk);
        EXPECT_EQ(m_shapes->Torus(2, 0.5, shape.Put()), status::kOk);
        EXPECT_EQ(m_shapes->LineInf(&pc, &vc, 0, m_line.Put()), status::kOk);
        m_sectionCount = m_model.GetSectCount(false);
    }
    ~HostileHost() override { theState.Reset(); }

    /// A refusal: any status but success, the positive ones by which an interface says that it did
    /// nothing (not implemented here, not computable from these arguments) included.
    static bool Refused(HRESULT hr) { return !status::Succeeded(hr); }

    /// Runs every call and expects a refusal from each.
    static void ExpectEachFails(const std::vector<HostileCall>& calls)
    {
        for (const HostileCall& c : calls) {
            SCOPED_TRACE(c.name);
            EXPECT_TRUE(Refused(c.call()));
        }
    }

    /// Runs every call and expects it to answer success: a null output it has nowhere to write is
    /// ignored, as the interface documents.
    static void ExpectEachIgnores(const std::vector<HostileCall>& calls)
    {
        for (const HostileCall& c : calls) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(c.call(), status::kOk);
        }
    }

public:
    /// The section behind one of its interfaces, as class T; null for anything else.
    template <typename T>
    static T* SectionBehind(IUnknown* unknown)
    {
        ComPtr<ISectInverse> inverse = Query<ISectInverse>(unknown);
        void* section = nullptr;
        if (!inverse || inverse->GetSection(&section) != status::kOk) {
            return nullptr;
        }
        return dynamic_cast<T*>(static_cast<Section*>(section));
    }

protected:
    /// Saves the model to memory and loads it into a new one with the same top-level sections.
    void ExpectSavesAndLoads()
    {
        CMemFile file;
        ASSERT_TRUE(m_model.Persist(file, true, nullptr));
        std::vector<BYTE> bytes = file.Detach();
        ASSERT_FALSE(bytes.empty());
        Model loaded;
        CMemFile in(std::move(bytes));
        ASSERT_TRUE(loaded.Persist(in, false, nullptr));
        EXPECT_EQ(loaded.GetSectCount(false), m_model.GetSectCount(false));
    }

    Model m_model;
    ComPtr<IStdShape> m_shapes = Query<IStdShape>(&m_model);
    ComPtr<IModel> m_iModel = Query<IModel>(&m_model);
    ComPtr<IModel2> m_iModel2 = Query<IModel2>(&m_model);
    ComPtr<IModelEx> m_iModelEx = Query<IModelEx>(&m_model);
    ComPtr<IArray> m_iArray = Query<IArray>(&m_model);
    ComPtr<ISection> m_box;
    ComPtr<ISection> m_sphere;
    ComPtr<ISection> m_line;
    int m_sectionCount = 0;
};

} // namespace svgeom::test
