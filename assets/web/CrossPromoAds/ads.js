// Shared by the ad pages: the query, the messages to the game, and what each promoted app looks like.
"use strict";

const Ads = (() => {
  const apps = {
    pebble_garden: {
      name: "Pebble Garden",
      tagline: "Stack, sort and grow a calm little garden",
      accent: "#3fb87a",
      ink: "#1f3b2c",
    },
    comet_courier: {
      name: "Comet Courier",
      tagline: "Deliver parcels across the galaxy at comet speed",
      accent: "#5b46c9",
      ink: "#0d0b24",
    },
  };

  const query = new URLSearchParams(window.location.search);

  // Every message goes through the host's channel; a page opened in a plain browser only logs it.
  function send(message) {
    const channel = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.lumiro;
    if (channel) channel.postMessage(message);
    else console.log("message to the game:", message);
  }

  // "pebble_garden_video.mp4" -> the Pebble Garden record.
  function appOf(fileName) {
    const stem = (fileName || "").replace(/\.[^.]*$/, "");
    for (const key of Object.keys(apps)) {
      if (stem.startsWith(key)) return Object.assign({ key: key, icon: key + "_icon.png" }, apps[key]);
    }
    return { key: "", name: "", tagline: "", accent: "#6c4fd6", ink: "#2b1d3a", icon: "" };
  }

  // Only plain file names of this folder are followed.
  function fileParam(name) {
    const value = query.get(name);
    return value && /^[A-Za-z0-9_.-]+$/.test(value) && !value.startsWith(".") ? value : null;
  }

  return { send, appOf, fileParam, query };
})();
