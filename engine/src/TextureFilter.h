// Setting an SDL texture's filter between draw calls. SDL applies a filter
// to the GL texture at once, so calls still queued with the texture would be
// drawn with the new one: they are flushed first. And SDL's GL renderers
// bind the texture to change its filter without telling their own record of
// the bound texture, so the next call with the texture bound before would
// sample this one: binding and unbinding it through SDL, which also flushes,
// puts the record right.
#pragma once

struct SDL_Texture;

namespace eng {

void setTextureFilter(SDL_Texture* texture, bool nearest);

}  // namespace eng
