#pragma once

/// What GetResDllVersion returns; a host passes it to ZtModule::loadResourceDLL. Raise it when an
/// id changes its meaning or a message its arguments.
#define ZTRES_VERSION 300

/// The resource libraries are named with this, a language code and ".dll".
#define ZTRES_PREFIX L"ztlib_res_"
