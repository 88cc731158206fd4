// A short host of the library. It uses only the public headers and shows what the library offers.

#include <svgeom/foundation/platform/object.h>

#include <cstdio>

using namespace svgeom;

int main()
{
    const CRuntimeClass* root = RUNTIME_CLASS(CObject);
    std::printf("svgeom: root class %s\n", root->m_lpszClassName);
    return 0;
}
