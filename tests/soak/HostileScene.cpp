#include "soak/Scene.h"
namespace Tarn::Testing { std::unique_ptr<Scene> MakeHostileScene(){return nullptr;} }
