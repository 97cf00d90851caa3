#include "app.h"

// The entry point of ZtLib::ExecutableHost finds this object and runs it.
ViewerApp application;
