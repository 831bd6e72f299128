// The resource data is attached to this library by CMake; this file only
// gives the static library an object of its own.
namespace tervina_resources {
int zakotwiczenie = 0;
}
