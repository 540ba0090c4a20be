/*
 * Draws an SVG through librsvg onto a temporary cairo surface and turns that into a Picture,
 * releasing the library objects on both the failing and the drawn path.
 */
#include "bake/pictures/svg_picture.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include "bake/pictures/cairo_picture.h"

namespace geo::bake {

Result<Picture> RasteriseSvg(std::string_view svg, const std::string& source, int width,
                             int height) {
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (!handle) {
    std::string message = source + ": " + (error ? error->message : "broken SVG");
    if (error) g_error_free(error);
    return Failure{message};
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cairo = cairo_create(surface);
  // The document is scaled to fit this rectangle with its proportions kept.
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  const bool drawn = rsvg_handle_render_document(handle, cairo, &viewport, &error);
  cairo_destroy(cairo);
  g_object_unref(handle);
  // Starts out as the failure because the message must be taken before error is freed. A
  // successful drawing replaces it while the surface is still alive.
  Result<Picture> result = Failure{source + ": " + (error ? error->message : "cannot be drawn")};
  if (error) g_error_free(error);
  if (drawn) result = PictureFromCairo(surface);
  cairo_surface_destroy(surface);
  return result;
}

}  // namespace geo::bake
