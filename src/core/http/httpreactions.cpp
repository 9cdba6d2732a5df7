#include "core/http/httpreactions.h"

namespace {
std::shared_ptr<HttpReactions> &installed()
{
    static std::shared_ptr<HttpReactions> reactions = std::make_shared<HttpReactions>();
    return reactions;
}
} // namespace

HttpReactions *HttpReactions::current()
{
    return installed().get();
}

void HttpReactions::install(std::shared_ptr<HttpReactions> reactions)
{
    installed() = reactions ? std::move(reactions) : std::make_shared<HttpReactions>();
}
