// <movra-pond> in Vue 3's templates, as vue-tsc and Vue's editor tools read them:
// import 'movra-pond/vue' instead of 'movra-pond'.
import type {DefineComponent} from 'vue';
import type {MovraDropDetail, MovraEndDetail, MovraPondAttributes as Attributes} from './movra-pond.js';

export * from './movra-pond.js';
export {default} from './movra-pond.js';

/**
 * The attributes, named as Vue's tools name them (rain-seed as rainSeed), and the events as @movra-drop
 * and the like. Not play: Vue sets a property where the element has one, and play is a method.
 */
export type MovraPondVueProps = {
  rain?: Attributes['rain'];
  rainSeed?: Attributes['rain-seed'];
  zoom?: Attributes['zoom'];
  menu?: Attributes['menu'];
  wasmUrl?: Attributes['wasm-url'];
  onMovraDrop?: (event: CustomEvent<MovraDropDetail>) => void;
  onMovraRest?: (event: CustomEvent<null>) => void;
  onMovraWake?: (event: CustomEvent<null>) => void;
  onMovraEnd?: (event: CustomEvent<MovraEndDetail>) => void;
};

declare module 'vue' {
  interface GlobalComponents {
    'movra-pond': DefineComponent<MovraPondVueProps>;
  }
}
